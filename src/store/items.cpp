/*
 * Builds and compares the column lists of the employee table and of the tables that carry copies
 * of its user items. The functions work on values and touch no file. The order of a list is the
 * order in the table, so a change to fixedColumns() has to go with FixedItem and fixedItemCount.
 */
#include "store/items.h"

#include <algorithm>

namespace tolvenar::store {

using dbf::Column;
using dbf::Columns;

ItemKind kindOf(const Column& column)
{
    return column.type == dbf::Type::Memo   ? ItemKind::Memo
           : column.type == dbf::Type::Date ? ItemKind::Date
                                            : ItemKind::Text;
}

Column itemColumn(QStringView name, ItemKind kind)
{
    switch (kind) {
    case ItemKind::Date: return Column::date(name);
    case ItemKind::Memo: return Column::memo(name);
    case ItemKind::Text: break;
    }
    return Column::text(name, textItemWidth);
}

Columns fixedColumns()
{
    return {Column::text(u"员工编号", numberWidth), Column::text(u"姓名", 30), Column::text(u"性别", 2),
            Column::text(u"民族", 50), Column::text(u"员工类别", 60)};
}

Columns userItems(const dbf::Table& employees)
{
    // A table with fewer than five columns yields an empty list instead of an iterator past the
    // end.
    return {employees.columns().begin() + std::min(fixedItemCount, employees.columnCount()),
            employees.columns().end()};
}

Columns memosLast(Columns items)
{
    std::ranges::stable_partition(items, [](const Column& item) { return kindOf(item) != ItemKind::Memo; });
    return items;
}

Columns withMissing(Columns columns, const Columns& items)
{
    for (const Column& item : items) {
        // Names alone decide: a column of the same name but another type counts as present. The
        // search covers those just added, so a name repeated in `items` goes in once.
        if (std::ranges::find(columns, item.name, &Column::name) == columns.end())
            columns.push_back(item);
    }
    return columns;
}

Columns registerOwnColumns()
{
    constexpr QStringView ordinals[postsPerEmployee] = {u"首次",   u"第二次", u"第三次",
                                                        u"第四次", u"第五次", u"第六次"};
    Columns columns = fixedColumns();
    // Post n, counted from 0, takes columns 5 + 3n to 7 + 3n, so the sixth ends at column 22.
    for (const QStringView ordinal : ordinals) {
        columns.push_back(Column::date(u"%1在岗时间"_s.arg(ordinal)));
        columns.push_back(Column::text(u"%1所在岗位"_s.arg(ordinal), textItemWidth));
        columns.push_back(Column::memo(u"%1在岗事项记录"_s.arg(ordinal)));
    }
    return columns;
}

Columns archiveOwnColumns()
{
    return withMissing(fixedColumns(), {Column::date(u"删除时间")});
}

Columns ownColumnsOf(const TableId& companion)
{
    return companion.path == tables::qirnrsdl.path ? registerOwnColumns() : archiveOwnColumns();
}

bool beginsWith(const dbf::Table& table, const Columns& columns)
{
    // The count is tested first because std::equal reads as many table columns as `columns` has.
    // Widths are not compared, so a widened column still matches.
    return table.columnCount() >= std::ssize(columns) &&
           std::equal(columns.begin(), columns.end(), table.columns().begin(),
                      [](const Column& a, const Column& b) { return a.name == b.name && a.type == b.type; });
}

} // namespace tolvenar::store
