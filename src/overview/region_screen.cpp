/*
 * Looks up regions as the clerk types: each change of the text runs search(), which takes the
 * table from the store again and replaces the list and the count together.
 */
#include "overview/region_screen.h"

#include "overview/regions.h"
#include "ui/boxes.h"
#include "ui/list_view.h"

namespace tolvenar::overview {

using namespace ui;

RegionScreen::RegionScreen(const Context& context)
    : Screen(context, "sfzgsdcx", u"身份证号码归属地查询"), start_(new TextBox("start")),
      found_(new ListView("sfzchaxun_1", {u"身份证前6位数"_s, u"所属地区"_s})),
      count_(styled(label({}, "count"), Look::Accent))
{
    found_->setColumnShares({1, 3});
    setBody(Column{
        Form{{u"请输入您想查询的身份证号码（前6位）：", start_}},
        grow(card(Column{Row{section(u"查 询 结 果"), stretch, count_}, grow(found_)})),
    });
    setPreferredSize(580, 480);
    on(start_, &QLineEdit::textChanged, &RegionScreen::search);
    start_->setFocus();
}

void RegionScreen::search()
{
    const QString start = start_->value();
    const dbf::Table regions = store().table(store::tables::sfzhmgsd);
    // Every code begins with an empty start, so without this case an empty box would list the
    // whole table.
    const dbf::Rows rows = start.isEmpty() ? dbf::Rows() : regionsBeginningWith(regions, start);
    // The rows are indexes into this very table, so both must come from the same call.
    found_->setRows(regions, rows,
                    {regions.columnIndex(regionCodeField), regions.columnIndex(regionNameField)});
    count_->setText(start.isEmpty() ? QString() : u"共【%1个】"_s.arg(rows.size()));
}

} // namespace tolvenar::overview
