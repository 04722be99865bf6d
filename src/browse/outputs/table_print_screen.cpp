/*
 * Lets the clerk tick and number the items for the table print, starting from the remembered
 * choice if there is one. The grid holds the choice; ticking, remembering and printing all read it
 * from there. Printing builds the document under a progress panel, sends it to the desk and then
 * closes the screen.
 */
#include "browse/outputs/table_print_screen.h"

#include "browse/outputs/item_choice_grid.h"
#include "browse/outputs/table_print.h"
#include "core/errors.h"
#include "store/settings.h"
#include "ui/overlays.h"

namespace tolvenar::browse {

using namespace ui;

TablePrintScreen::TablePrintScreen(const Context& context, Selection selection)
    : Screen(context, "qbbgdy", u"打印"), selection_(std::move(selection))
{
    // This plain offer stays in force if reading the remembered choice throws, since the
    // assignment is then never reached.
    ItemChoice choice = itemsOnOffer(selection_.employees);
    // A remembered choice that cannot be read is told of, and must not keep the clerk from printing.
    attempt(desk(), [&] { choice = withRememberedChoice(store(), choice); });
    grid_ = new ItemChoiceGrid(choice);
    // Comes before the toggled handler is connected, which therefore does not run; the box already
    // carries the matching text.
    preview_->setChecked(true);

    setBody(Column{
        heading(u"员工打印项目选择"),
        grow(grid_),
        note(u"说明：打印的项目最多选择12项。"),
        Row{remember_, gap(spacing), preview_, stretch,
            button(u"重新选择", "startOver", [this] { grid_->startOver(); }),
            styled(button(u"打印", "print", &TablePrintScreen::print), Look::Primary)},
    });
    setPreferredSize(520, 0);
    expireWithLayout();

    on(grid_, &ItemChoiceGrid::ticked, &TablePrintScreen::numberTick);
    on(remember_, &QCheckBox::clicked, &TablePrintScreen::remember);
    on(preview_, &QCheckBox::toggled,
       [this](bool shown) { preview_->setText(shown ? u"打印预览"_s : u"打印不预览"_s); });
}

void TablePrintScreen::numberTick(int row)
{
    // The row just ticked is in this count, so the count is also its order number: with two others
    // ticked it gets 3.
    const qsizetype count = std::ranges::count_if(grid_->choice(), &ChoiceRow::isTicked);
    if (count > mostItemsInTable) {
        // Has to precede the throw, which leaves the method; otherwise the thirteenth tick would
        // stay.
        grid_->untick(row);
        throw Refusal(u"打印项目最多选择12个！"_s);
    }
    grid_->setOrderNumber(row, count);
}

void TablePrintScreen::remember(bool ticked)
{
    // The tick stays only if the choice was stored. Unticking leaves the stored choice as it is.
    if (ticked)
        remember_->setChecked(attempt(desk(), [this] { rememberChoice(store(), grid_->choice()); }));
}

void TablePrintScreen::print()
{
    const print::Document table = ProgressPanel(this).resultOf(
        u"正在形成员工资料打印数据库，请等待..........."_s, [&](const Progress& progress) {
            return tablePrint(selection_, chosenColumns(grid_->choice(), selection_.employees),
                              store::Settings(store()).yg_dydwjl1(), progress);
        });
    desk().print(table, preview_->isChecked() ? Preview::Shown : Preview::Skipped);
    dismiss();
}

} // namespace tolvenar::browse
