#pragma once

#include "browse/selection.h"
#include "ui/screen.h"

namespace tolvenar::browse {

class ItemChoiceGrid;

/// Prints a selection as a table of the items that the clerk ticks.
class TablePrintScreen : public ui::Screen {
public:
    TablePrintScreen(const ui::Context& context, Selection selection);

private:
    void numberTick(int row);
    void remember(bool ticked);
    void print();

    Selection selection_;
    ItemChoiceGrid* grid_;
    QCheckBox* remember_ = ui::checkBox(u"记住选择的员工项目", "remember");
    QCheckBox* preview_ = ui::checkBox(u"打印预览", "preview");
};

} // namespace tolvenar::browse
