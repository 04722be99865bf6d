/*
 * Counts equal values by their bytes and words counts and rows for the report. tally() sorts what
 * it counts, topThree() ranks such a tally, and Census phrases shares and names for row indexes of
 * one employee table. Census holds that table by reference and its byte views lead into it, so the
 * table must outlive both.
 */
#include "overview/census.h"

#include "core/gbk.h"
#include "store/items.h"

#include <algorithm>
#include <unordered_map>

namespace tolvenar::overview {

Tally tally(const std::vector<BytesView>& values)
{
    std::unordered_map<BytesView, int> occurrences;
    for (const BytesView value : values) {
        if (!value.empty())
            ++occurrences[value];
    }
    Tally counts;
    counts.reserve(occurrences.size());
    for (const auto& [value, count] : occurrences)
        counts.push_back({value, gbk::decode(value), count});
    // The hash map yields no fixed order, and regionParagraph() searches this result by bisection,
    // which needs the ascending values.
    std::ranges::sort(counts, {}, &Count::value);
    return counts;
}

Tally topThree(const Tally& counts)
{
    if (counts.size() < 2)
        return {};
    Tally top(std::min<size_t>(3, counts.size()));
    std::partial_sort_copy(counts.begin(), counts.end(), top.begin(), top.end(),
                           [](const Count& one, const Count& other) {
                               return std::tie(other.count, one.value) < std::tie(one.count, other.value);
                           });
    return top;
}

Census::Census(const dbf::Table& employees) : employees_(employees)
{
    names_.reserve(employees.rowCount());
    for (int row = 0; row < employees.rowCount(); ++row)
        names_.append(employees.text(row, store::NameColumn));
}

std::vector<BytesView> Census::values(int column) const
{
    std::vector<BytesView> all(employees_.rowCount());
    for (int row = 0; row < employees_.rowCount(); ++row)
        all[row] = employees_.bytes(row, column);
    return all;
}

QString Census::share(qsizetype count) const
{
    // In whole numbers, because a double may fall just short of a half that must round up.
    const qint64 total = employees_.rowCount();
    // Adding half the divisor rounds a half up: 1 of 3 gives 20,003 / 6 = 3333, hence 33.33％. With
    // no employees this would divide by zero.
    const qint64 hundredths = (2 * 10'000 * qint64(count) + total) / (2 * total);
    // Three digits leave one before the point: 5 becomes 005 and then 0.05％.
    QString digits = QString::number(hundredths).rightJustified(3, u'0');
    return digits.insert(digits.size() - 2, u'.') + u'％';
}

QString Census::names(const dbf::Rows& rows) const
{
    QString list;
    // The rows must be distinct, or the full stop would also follow an earlier copy of the last
    // one.
    for (const int row : rows)
        list.append(names_[row]).append(row == rows.back() ? u'。' : u'、');
    return list;
}

QString Census::whoTheyAre(const dbf::Rows& rows) const
{
    return (rows.size() > 1 ? u"员工分别是："_s : u"员工是："_s) + names(rows);
}

} // namespace tolvenar::overview
