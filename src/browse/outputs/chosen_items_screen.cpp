/*
 * Lets the clerk tick items in a grid, numbers the ticks as they come, and exports the selection
 * with the columns in that order. The grid holds the choice, and it is read only when the export
 * starts.
 */
#include "browse/outputs/chosen_items_screen.h"

#include "browse/outputs/item_choice_grid.h"
#include "browse/outputs/sheet_items.h"
#include "browse/outputs/workbook_steps.h"
#include "ui/icons.h"

namespace tolvenar::browse {

using namespace ui;

ChosenItemsScreen::ChosenItemsScreen(const Context& context, Selection selection)
    : Screen(context, "excel_xz", u"形成Excel表格"), selection_(std::move(selection)),
      grid_(new ItemChoiceGrid(itemsOnOffer(selection_.employees)))
{
    QPushButton* exportButton = button(u"形成Excel文件", "export", &ChosenItemsScreen::exportChosen);
    exportButton->setIcon(icon("workbook", Qt::white));
    setBody(Column{
        heading(u"员工资料项目选择"),
        grow(grid_),
        note(u"说明：员工编号和姓名系统自动生成，不需要选择。"),
        Row{stretch, withToolTip(styled(exportButton, Look::Primary), u"形成Excel文件")},
    });
    setPreferredSize(520, 0);
    expireWithLayout();
    on(grid_, &ItemChoiceGrid::ticked, &ChosenItemsScreen::numberTick);
}

// With two rows numbered, the next tick gets 3.
void ChosenItemsScreen::numberTick(int row)
{
    const auto isNumbered = [](const ChoiceRow& entry) { return !entry.orderNumber.isEmpty(); };
    grid_->setOrderNumber(row, std::ranges::count_if(grid_->choice(), isNumbered) + 1);
}

void ChosenItemsScreen::exportChosen()
{
    const auto content =
        EmployeeExport::ofChosenItems(selection_, chosenColumns(grid_->choice(), selection_.employees));
    // The print table is reset only if the export reports success, but the screen closes either
    // way.
    if (exportEmployees(context(), this, content, u"您确定按您选择的【项目】形成Excel编辑文件吗？"_s,
                        u"Excel编辑用文件形成完毕！"_s))
        resetPrintTable(store());
    dismiss();
}

} // namespace tolvenar::browse
