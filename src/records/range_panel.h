#pragma once

#include "ui/boxes.h"
#include "ui/date_boxes.h"
#include "ui/panel.h"

class QStackedWidget;

namespace tolvenar::records {

/// Narrows the item-by-item editor to the employees with a given value in another item.
class RangePanel : public ui::Panel {
    Q_OBJECT

public:
    RangePanel(const ui::Context& context, const dbf::Table& employees);

    /// Back to all employees; emits nothing.
    void reset();
    /// Never an employee without a name.
    dbf::Rows rowsInRange(const dbf::Table& employees) const;

signals:
    void valueGiven();

private:
    void chooseItem();

    ui::ChoiceBox* item_ = new ui::ChoiceBox("rangeItem");
    ui::ComboBox* text_ = new ui::ComboBox("rangeText");
    ui::TextBox* memo_ = new ui::TextBox("rangeMemo");
    ui::DatePicker* date_ = new ui::DatePicker("rangeDate", clock().today());
    QStackedWidget* value_;
};

} // namespace tolvenar::records
