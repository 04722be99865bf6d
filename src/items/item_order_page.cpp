#include "items/item_order_page.h"

#include "dbf/queries.h"
#include "items/item_changes.h"
#include "items/tidy.h"

#include <numeric>

namespace tolvenar::items {
namespace {

using namespace ui;

ListView* itemList(const char* name)
{
    auto* list = new ListView(name, {QString()});
    list->setSelectionMode(ListView::ExtendedSelection);
    list->wrapNames();
    return list;
}

QPushButton* moveButton(QStringView text, QStringView toolTip, const char* name)
{
    return withToolTip(pushButton(text, name), toolTip);
}

} // namespace

ItemOrderPage::ItemOrderPage(const Context& context, ProgressPanel* progress)
    : Panel(context),
      progress_(progress), current_{itemList("current"), moveButton(u">", u"单个选择", "take"),
                                    moveButton(u">>", u"全部选择", "takeAll")},
      chosen_{itemList("chosen"), moveButton(u"<", u"单个移回", "putBack"),
              moveButton(u"<<", u"全部移回", "putAllBack")},
      start_(styled(button(u"开始整理", "reorder", &ItemOrderPage::reorder), Look::Primary))
{
    setBody(Column{
        grow(Row{
            grow(Column{section(u"系统现在的档案项目顺序"), grow(current_.list)}),
            Column{stretch, current_.moveSelected, current_.moveAll, gap(spacing), chosen_.moveSelected,
                   chosen_.moveAll, stretch},
            grow(Column{section(u"拟重新设定的档案项目顺序"), grow(chosen_.list)}),
        }),
        section(u"说明："),
        note(u"1、在进行员工档案项目顺序设定以前，请务必关闭正在运行的所有模块，否则系统将出现错误。"),
        note(
            u"2、按【开始整理】键后，系统将按照您选择的档案前后顺序重新设定，顺序是按照从上至下依次排列的。"),
        Row{stretch, start_},
    });
    connectMoves(current_, chosen_);
    connectMoves(chosen_, current_);
    on(&store(), &store::Store::layoutChanged, &ItemOrderPage::catchUp);
    catchUp();
}

void ItemOrderPage::connectMoves(Side& from, Side& to)
{
    on(from.moveSelected, &QPushButton::clicked, [&, this] { move(from, to, from.list->chosenRows()); });
    on(from.moveAll, &QPushButton::clicked, [&, this] {
        std::vector<int> all(from.names.size());
        std::iota(all.begin(), all.end(), 0);
        move(from, to, all);
    });
}

void ItemOrderPage::move(Side& from, Side& to, const std::vector<int>& rows)
{
    for (int removed = 0; const int row : rows)
        to.names.append(from.names.takeAt(row - removed++));

    // The clerk goes on from the same place in the one list, and sees what has arrived in the other.
    const int topRow = from.list->rowAt(0);
    showSides();
    from.list->scrollTo(from.list->model()->index(std::min(topRow, from.list->rowCount() - 1), 0),
                        ListView::PositionAtTop);
    to.list->scrollToBottom();
}

void ItemOrderPage::catchUp()
{
    current_.names = dbf::namesOf(store::userItems(store().employees()));
    chosen_.names.removeIf([this](const QString& name) { return !current_.names.contains(name); });
    current_.names.removeIf([this](const QString& name) { return chosen_.names.contains(name); });
    showSides();
}

void ItemOrderPage::showSides()
{
    for (const Side* side : {&current_, &chosen_}) {
        side->list->setEntries(side->names);
        side->moveSelected->setEnabled(!side->names.isEmpty());
        side->moveAll->setEnabled(!side->names.isEmpty());
    }
    start_->setEnabled(current_.names.isEmpty() && !chosen_.names.isEmpty());
}

void ItemOrderPage::reorder()
{
    if (!desk().confirm(Title::Solemn, u"您确定要按照设定的员工档案项目顺序进行数据库整理吗？"_s))
        return;
    progress_->during(tidyingText, [this, order = chosen_.names](const Progress& progress) {
        reorderItems(store(), order, progress);
    });
    start_->setEnabled(false);
    desk().exclaim(Title::Special, u"员工档案项目数据库的重新排列完毕！"_s);
}

} // namespace tolvenar::items
