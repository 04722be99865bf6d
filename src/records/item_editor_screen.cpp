/*
 * Edits one item for many employees at once. Choosing an item, or giving a value for the range,
 * reads the employees anew and puts a fresh sheet into the grid. Single entries, memo texts and
 * the uniform value all go into that sheet, and save() carries it to the store. setMode() decides
 * which parts can be used at each stage.
 */
#include "records/item_editor_screen.h"

#include "dbf/queries.h"
#include "records/item_grid.h"
#include "records/range_panel.h"
#include "records/uniform_panel.h"

namespace tolvenar::records {

using namespace ui;

ItemEditorScreen::ItemEditorScreen(const Context& context) : Screen(context, "ygfxmbj", u"分项目编辑")
{
    const dbf::Table employees = store().employees();
    grid_ = new ItemGrid("grid", desk());
    range_ = new RangePanel(context, employees);
    uniform_ = new UniformPanel(context);

    // The column number serves as a count here: the columns before the category are cut off and
    // cannot be chosen for editing.
    const QStringList names = dbf::namesOf(employees.columns()).sliced(store::CategoryColumn);
    items_->setEntries(names);
    title_->setText(u"编辑项目列表【共有%1个】"_s.arg(names.size()));
    // Whatever item it names, the columns keep their widths.
    title_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    title_->setFixedWidth(232);
    items_->setFixedWidth(title_->width());
    items_->wrapNames();
    // No item is chosen yet, so the column is left empty; fillGrid() supplies it later.
    grid_->setSheet({employees, dbf::allRows(employees), {}});

    body_ = group(Column{
        heading(u"分项目编辑员工资料"),
        grow(Row{
            card(Column{title_, grow(items_)}),
            grow(card(Column{grow(grid_), memoNote_})),
            Column{card(u"编辑范围设定", range_), grow(card(uniform_))},
        }),
        Row{stretch, styled(save_, Look::Primary)},
    });
    setBody(body_);
    buildMemoEditor();
    setPreferredSize(1140, 580);
    setMaximisable();
    expireWithLayout();

    on(items_, &ListView::chosen, &ItemEditorScreen::chooseItem);
    on(range_, &RangePanel::valueGiven, &ItemEditorScreen::fillGrid);
    on(grid_, &ItemGrid::lineEntered, &ItemEditorScreen::showMemo);
    on(grid_, &ItemGrid::memoRequested, &ItemEditorScreen::openMemo);
    on(uniform_, &UniformPanel::assignRequested, &ItemEditorScreen::assignToAll);
    setMode(Mode::NoItem);
    items_->setFocus();
}

void ItemEditorScreen::buildMemoEditor()
{
    memo_->setMinimumWidth(560);
    fill(memoEditor_,
         Column{
             memoTitle_,
             grow(memo_),
             Row{stretch, styled(button(u"确定", "keepMemo", &ItemEditorScreen::keepMemo), Look::Primary),
                 button(u"取消", "dropMemo", &ItemEditorScreen::closeMemo)},
         },
         screenMargin);
}

void ItemEditorScreen::setMode(Mode mode)
{
    const bool editing = mode == Mode::Editing || mode == Mode::EditingMemo;
    // Read from the grid, so a new sheet must be in place before the mode is set, as in
    // fillGrid(). With an empty range there is nothing to assign or save, but the range stays open
    // for another choice.
    const bool hasLines = editing && grid_->sheet().lineCount() > 0;
    range_->setEnabled(editing);
    grid_->setReadOnly(!editing);
    uniform_->setEnabled(hasLines);
    save_->setEnabled(hasLines);
    memoNote_->setVisible(isMemoItem());
    // While a memo is open, item, range and current line must not change beneath it, since
    // keepMemo() writes to whatever line the grid is on.
    body_->setEnabled(mode != Mode::EditingMemo);
    memoEditor_->setVisible(mode == Mode::EditingMemo);
}

bool ItemEditorScreen::isMemoItem() const
{
    return store::kindOf(item_) == store::ItemKind::Memo;
}

void ItemEditorScreen::chooseItem(int line)
{
    const dbf::Table employees = store().employees();
    // Looked up by name, because a line in the list is not a column number: the list starts at the
    // category.
    item_ = employees.column(employees.columnIndex(items_->text(line)));
    title_->setText(u"编辑项目："_s + item_.name);
    // Must precede fillGrid(), which asks the range for its rows.
    range_->reset();
    uniform_->reset(store::kindOf(item_));
    fillGrid();
}

void ItemEditorScreen::fillGrid()
{
    const dbf::Table employees = store().employees();
    // The table has just been read again, so the column number is found anew from the item's name.
    grid_->setSheet({employees, range_->rowsInRange(employees), employees.columnIndex(item_.name)});
    setMode(Mode::Editing);
}

void ItemEditorScreen::showMemo(int line)
{
    if (isMemoItem())
        uniform_->showMemo(grid_->sheet().text(line));
}

void ItemEditorScreen::openMemo(int line)
{
    const store::EmployeeKey key = grid_->sheet().key(line);
    memoTitle_->setText(u"%1（%2）的%3"_s.arg(key.name(), key.number(), item_.name));
    memo_->setValue(grid_->sheet().text(line));
    setMode(Mode::EditingMemo);
    memo_->setFocus();
}

void ItemEditorScreen::closeMemo()
{
    setMode(Mode::Editing);
    grid_->setFocus();
}

void ItemEditorScreen::keepMemo()
{
    const int line = grid_->currentIndex().row();
    // Changes the sheet first, because showMemo() reads the text back from it. The store is not
    // touched yet.
    grid_->changeSheet([&](ItemSheet& sheet) { sheet.enter(line, memo_->value()); });
    showMemo(line);
    closeMemo();
}

void ItemEditorScreen::assignToAll()
{
    // Comes before the question, so that the clerk is not asked to confirm a value that is then
    // turned down.
    grid_->sheet().requireUniformValue(uniform_->value());
    if (!desk().confirmLoss(Title::Untitled, u"您确定想将【%1】统一赋值吗？"_s.arg(item_.name)))
        return;
    grid_->changeSheet([this](ItemSheet& sheet) { sheet.enterEverywhere(uniform_->value()); });
    save_->setFocus();
    // Has to wait until the sheet is filled, as enterEverywhere() takes its value from this panel.
    uniform_->reset(store::kindOf(item_));
    desk().inform(Title::Sincere,
                  u"【%1】赋值完毕！\n请按【保存本资料】键对赋值结果进行保存后，赋值才能保存到系统中！"_s.arg(
                      item_.name));
}

void ItemEditorScreen::save()
{
    // Counts the employees who are no longer there. They do not stop the others from being saved,
    // and the number decides which message follows.
    int missing = 0;
    progress_->during(u"正在对项目进行赋值，请等待..........."_s,
                      [&](const Progress& progress) { missing = grid_->sheet().save(store(), progress); });

    items_->setFocus();
    range_->reset();
    uniform_->reset(store::kindOf(item_));
    // Neither of the editing modes, so the grid becomes read-only and range, assignment and saving
    // are off until an item is chosen again. item_ keeps its value for the messages below.
    setMode(Mode::Saved);
    title_->setText(u"编辑项目列表【共%1个】"_s.arg(items_->rowCount()));
    if (missing == 0) {
        desk().inform(Title::Sincere, u"【%1】员工项目资料保存完毕！"_s.arg(item_.name));
    } else {
        desk().exclaim(Title::Special,
                       u"有%1位员工已不在本系统中，他们的【%2】没有保存！\n"
                       "其他员工的改动已经保存。"_s.arg(QString::number(missing), item_.name));
    }
}

} // namespace tolvenar::records
