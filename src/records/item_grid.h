#pragma once

#include "records/item_sheet.h"
#include "ui/desk.h"

#include <QTableView>

namespace tolvenar::records {

/// Number, name and the value of one item, which is typed in place. Enter goes on to the next line, and
/// from the last to the first. Values not yet saved stand out.
class ItemGrid : public QTableView {
    Q_OBJECT

public:
    ItemGrid(const char* name, ui::Desk& desk);

    const ItemSheet& sheet() const;
    void setSheet(ItemSheet sheet);
    /// Changes values, but not the lines.
    void changeSheet(const std::function<void(ItemSheet&)>& change);
    void setReadOnly(bool readOnly);

signals:
    void lineEntered(int line);
    /// A memo is too long to be typed in place.
    void memoRequested(int line);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    class Model;
    class Delegate;

    void requestMemo(const QModelIndex& index);
    void moveToNextLine();

    Model* model_;
};

} // namespace tolvenar::records
