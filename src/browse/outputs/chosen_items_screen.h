#pragma once

#include "browse/selection.h"
#include "ui/screen.h"

namespace tolvenar::browse {

class ItemChoiceGrid;

/// Writes a selection to a workbook of the items that the clerk ticks.
class ChosenItemsScreen : public ui::Screen {
public:
    ChosenItemsScreen(const ui::Context& context, Selection selection);

private:
    void numberTick(int row);
    void exportChosen();

    Selection selection_;
    ItemChoiceGrid* grid_;
};

} // namespace tolvenar::browse
