#pragma once

#include "exchange/mapping.h"

#include <QTableView>

namespace tolvenar::exchange {

/// `Grid_mbk1`: shows a mapping, and lets the clerk tick and number its rows.
class MappingList : public QTableView {
    Q_OBJECT

public:
    enum Column { Target, Tick, TargetNumber, SheetColumn, ImportNumber, ColumnCount };

    MappingList();

    /// Null empties the list. The mapping is edited in place, and must stay until the next call.
    void setMapping(Mapping* mapping);
    void setSheetColumnsEditable(bool editable);

signals:
    /// Not for a tick that is taken back.
    void ticked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    class Model;

    void goToNextNumber();

    Model* model_;
};

} // namespace tolvenar::exchange
