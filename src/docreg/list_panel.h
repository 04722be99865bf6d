#pragma once

#include "docreg/document_list.h"
#include "ui/list_view.h"

#include <QLabel>
#include <QPushButton>

namespace tolvenar::docreg {

/// The titles of the listed documents, and the buttons that step through them.
class ListPanel : public QFrame {
    Q_OBJECT

public:
    ListPanel();

    void setKind(Kind kind);
    /// Leaves nothing chosen.
    void setDocuments(DocumentList documents);

signals:
    /// The clerk wants to see this document.
    void picked(const Entry& entry);
    void countChanged(int count, std::optional<int> position);

private:
    void pick(int position);
    void refresh();

    DocumentList documents_;
    QLabel* caption_;
    ui::ListView* list_;
    QPushButton* previous_;
    QPushButton* next_;
};

} // namespace tolvenar::docreg
