/*
 * Lets the clerk pick an item and a direction, sorts the employee records by them and shows the
 * result. The radio buttons and the choice box settle the item through sortItem(), which sort()
 * hands to sortRecords(). The list on the right is read from the store each time, by catchUp()
 * when the page opens or the layout changes and by sort() once the records are rewritten.
 */
#include "items/record_order_page.h"

#include "dbf/queries.h"
#include "items/tidy.h"

namespace tolvenar::items {

using namespace ui;
using enum store::FixedItem;

RecordOrderPage::RecordOrderPage(const Context& context) : Panel(context)
{
    setBody(Column{
        grow(Row{
            grow(Column{
                section(u"请设定员工排序依据的档案项目："),
                byNumber_,
                byName_,
                byCategory_,
                Row{byOther_, grow(otherItem_)},
                gap(spacing),
                separator(),
                section(u"请设定员工排序顺序："),
                Row{ascending_, gap(spacing), descending_, stretch},
                stretch,
            }),
            gap(spacing),
            grow(Column{title_, grow(records_)}),
        }),
        Row{stretch, styled(button(u"开始整理", "sort", &RecordOrderPage::sort), Look::Primary)},
    });
    byNumber_->setChecked(true);
    ascending_->setChecked(true);
    otherItem_->setEnabled(false);

    on(byOther_, &QRadioButton::toggled, [this](bool chosen) { otherItem_->setEnabled(chosen); });
    // Qt emits clicked() for the user's clicks but not for setChecked(), so these two handlers
    // clear each other's box without setting each other off.
    on(ascending_, &QCheckBox::clicked, [this] { descending_->setChecked(false); });
    on(descending_, &QCheckBox::clicked, [this] { ascending_->setChecked(false); });
    on(&store(), &store::Store::layoutChanged, &RecordOrderPage::catchUp);
    catchUp();
}

void RecordOrderPage::catchUp()
{
    const dbf::Table employees = store().employees();
    QStringList others;
    for (int column = SexColumn; column < employees.columnCount(); ++column) {
        // The category has its own radio button, and sortRecords() refuses Memo items, so neither
        // is offered here.
        if (column != CategoryColumn && store::kindOf(employees.column(column)) != store::ItemKind::Memo)
            others.append(employees.column(column).name);
    }
    otherItem_->setChoices(others);
    showRecords(u"系统当前的顺序列示"_s);
}

void RecordOrderPage::showRecords(const QString& title)
{
    const dbf::Table employees = store().employees();
    title_->setText(title);
    records_->setRows(employees, dbf::allRows(employees), {NumberColumn, NameColumn});
}

// Falls through to the sex column when the other-item button is chosen but its box is empty, so a
// fixed item's name comes back in every other case.
QString RecordOrderPage::sortItem() const
{
    if (byOther_->isChecked() && !otherItem_->value().isEmpty())
        return otherItem_->value();
    const store::FixedItem item = byNumber_->isChecked()     ? NumberColumn
                                  : byName_->isChecked()     ? NameColumn
                                  : byCategory_->isChecked() ? CategoryColumn
                                                             : SexColumn;
    return store::fixedColumns()[item].name;
}

void RecordOrderPage::sort()
{
    if (!desk().confirm(Title::Special, u"您确定想按照您设定的项目对员工资料进行排序吗？"_s))
        return;
    const bool ascending = ascending_->isChecked();
    sortRecords(store(), sortItem(), ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    // Reads the table afresh, so the list shows the order as stored. If sortRecords() throws a
    // Refusal, neither this nor the closing message is reached, and the old list and title stay.
    showRecords(u"系统整理后的顺序列示【%1】"_s.arg(ascending ? u"↑"_s : u"↓"_s));
    desk().exclaim(Title::Gentle, u"员工资料顺序整理完毕！"_s);
}

} // namespace tolvenar::items
