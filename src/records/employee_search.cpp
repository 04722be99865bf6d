/*
 * Picks table rows by comparing stored bytes with the search text encoded in GBK. The three
 * comparisons share narrowed(), which takes a list of rows and returns those that match, so
 * filters can be chained as in findExactly(). search() checks both texts first and then decides
 * between a match on the beginning of the name and an exact one.
 */
#include "records/employee_search.h"

#include "core/gbk.h"
#include "dbf/queries.h"
#include "store/items.h"

namespace tolvenar::records {
namespace {

template <typename Comparison>
dbf::Rows narrowed(const QString& text, const dbf::Table& table, int column, dbf::Rows rows,
                   Comparison matches)
{
    if (!gbk::canEncode(text))
        return {};
    // A blank text is trimmed to nothing: beginningWith() then keeps every row, while equalTo()
    // keeps the rows whose cell is empty.
    const Bytes wanted = gbk::encode(trimmed(text));
    std::erase_if(rows, [&](int row) { return !matches(table.bytes(row, column), wanted); });
    return rows;
}

} // namespace

dbf::Rows namedRows(const dbf::Table& table)
{
    return dbf::rowsWhere(table, [&](int row) { return !table.bytes(row, store::NameColumn).empty(); });
}

dbf::Rows equalTo(const QString& text, const dbf::Table& table, int column, dbf::Rows rows)
{
    return narrowed(text, table, column, std::move(rows), std::equal_to<BytesView>());
}

dbf::Rows beginningWith(const QString& text, const dbf::Table& table, int column, dbf::Rows rows)
{
    return narrowed(text, table, column, std::move(rows),
                    [](BytesView value, BytesView start) { return value.starts_with(start); });
}

dbf::Rows containing(const QString& text, const dbf::Table& table, int column, dbf::Rows rows)
{
    return narrowed(text, table, column, std::move(rows), gbk::contains);
}

dbf::Rows findExactly(const dbf::Table& employees, const QString& number, const QString& name)
{
    // Without this, neither filter below would run and every employee would be returned.
    if (number.isEmpty() && name.isEmpty())
        return {};
    dbf::Rows rows = dbf::allRows(employees);
    if (!number.isEmpty())
        rows = equalTo(number, employees, store::NumberColumn, std::move(rows));
    if (!name.isEmpty())
        rows = equalTo(name, employees, store::NameColumn, std::move(rows));
    return rows;
}

dbf::Rows search(const dbf::Table& employees, const QString& number, const QString& name)
{
    constexpr int widestShortName = 5;
    gbk::requireSearchable(number, u"【员工编号】"_s);
    gbk::requireSearchable(name, u"【员工姓名】"_s);

    // A width of 5 still matches by beginning, while 6 needs the whole name. As soon as a number
    // is given, a short name must match exactly as well.
    if (number.isEmpty() && !name.isEmpty() && gbk::width(name) <= widestShortName)
        return beginningWith(name, employees, store::NameColumn, dbf::allRows(employees));
    return findExactly(employees, number, name);
}

// Gives one text per row in the order of `rows`; equal texts are repeated.
QStringList textsOf(const dbf::Table& table, int column, const dbf::Rows& rows)
{
    QStringList texts;
    texts.reserve(std::ssize(rows));
    for (const int row : rows)
        texts.append(table.text(row, column));
    return texts;
}

} // namespace tolvenar::records
