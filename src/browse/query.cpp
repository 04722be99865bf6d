/*
 * Finds the rows of a table that meet all criteria of a query. The search starts with every row,
 * and each criterion in turn strikes out rows from the same list, so the order of the criteria
 * does not change the result. Texts are compared as stored GBK bytes where possible and as
 * displayed text otherwise.
 */
#include "browse/query.h"

#include "core/gbk.h"
#include "dbf/queries.h"

#include <algorithm>

namespace tolvenar::browse {
namespace {

/// Drops the rows whose value in one column fails a test.
struct Sieve {
    // The caller's own list, narrowed in place, so that the next criterion sees only what is left.
    dbf::Rows& rows;
    const dbf::Table& table;
    int column;
    QDate today;

    void operator()(const Equals& test) const
    {
        // Only the stored value is trimmed. A wanted text with blanks around it is compared as it
        // stands.
        if (const std::optional<Bytes> wanted = asStored(test.text))
            keep([&](int row) { return trimmed(table.bytes(row, column)) == *wanted; });
        else
            keep([&](int row) { return trimmed(table.text(row, column)) == test.text; });
    }

    void operator()(const Contains& test) const
    {
        // Every value contains the empty text, so this case is passed on to the test for equality,
        // which finds just the blank values.
        if (test.text.isEmpty())
            (*this)(Equals{});
        else if (const std::optional<Bytes> wanted = asStored(test.text))
            keep([&](int row) { return gbk::contains(table.bytes(row, column), *wanted); });
        else
            keep([&](int row) { return table.text(row, column).contains(test.text); });
    }

    void operator()(const DateParts& test) const
    {
        // With month 5 and the other parts 0, every date in May fits, whatever its year or day.
        const auto fits = [](int wanted, int part) { return wanted == 0 || wanted == part; };
        keepDates([&](QDate date) {
            return fits(test.year, date.year()) && fits(test.month, date.month()) &&
                   fits(test.day, date.day());
        });
    }

    void operator()(const Ages& test) const
    {
        keepDates([&, thisYear = today.year()](QDate born) {
            // Month and day play no part: someone born in December 2000 counts as 24 from 1
            // January 2024.
            const int age = thisYear - born.year();
            return age >= test.youngest && age <= test.oldest;
        });
    }

    void operator()(overview::BirthdayPeriod period) const
    {
        const dbf::Rows celebrating = overview::birthdayRows(table, period, today);
        // The binary search relies on birthdayRows giving its rows in ascending order.
        keep([&](int row) { return std::ranges::binary_search(celebrating, row); });
    }

    /// Nothing where the text must be compared with the values as they are shown: those of a date item, or
    /// one with a damaged character, which the clerk can pick from a list but GBK cannot hold.
    std::optional<Bytes> asStored(const QString& text) const
    {
        if (table.column(column).type == dbf::Type::Date || !gbk::canEncode(text))
            return std::nullopt;
        return gbk::encode(text);
    }

    template <typename Predicate>
    void keep(Predicate wanted) const
    {
        // Erasing keeps the remaining rows in their order, on which the promised table order
        // rests.
        std::erase_if(rows, std::not_fn(wanted));
    }

    template <typename Predicate>
    void keepDates(Predicate wanted) const
    {
        const bool holdsDates = table.column(column).type == dbf::Type::Date;
        keep([&](int row) {
            // A column of another kind yields an invalid date, and so loses all its rows.
            const QDate date = holdsDates ? table.date(row, column) : QDate();
            return date.isValid() && wanted(date);
        });
    }
};

} // namespace

Query everybody()
{
    return {{}, u"全部员工"_s};
}

void requireSearchable(const Query& query)
{
    // Only the two text tests are checked; the others hold numbers or a period.
    for (const Criterion& criterion : query.criteria) {
        const QString where = u"【%1】"_s.arg(criterion.item);
        if (const auto* test = std::get_if<Equals>(&criterion.test))
            gbk::requireSearchable(test->text, where);
        else if (const auto* test = std::get_if<Contains>(&criterion.test))
            gbk::requireSearchable(test->text, where);
    }
}

std::optional<dbf::Rows> rowsFound(const Query& query, const dbf::Table& employees, QDate today)
{
    dbf::Rows rows = dbf::allRows(employees);
    for (const Criterion& criterion : query.criteria) {
        // One unknown item voids the whole query, even if earlier criteria have already narrowed
        // the rows.
        const std::optional<int> column = employees.findColumn(criterion.item);
        if (!column)
            return std::nullopt;
        std::visit(Sieve{rows, employees, *column, today}, criterion.test);
    }
    return rows;
}

} // namespace tolvenar::browse
