/*
 * Turns the filled rows into search criteria and, in the same pass, into the sentence that
 * describes them. Any date in a row takes precedence over its text.
 */
#include "browse/conditions.h"

#include <algorithm>

namespace tolvenar::browse {
namespace {

QString phraseOf(const Condition& row)
{
    // Zeros stay visible: month 3 with day 0 gives "03月00日".
    const QString value =
        row.date ? QString::asprintf("%d年%02d月%02d日", row.date->year, row.date->month, row.date->day)
                 : row.text;
    return u"%1为【%2】"_s.arg(row.item, value);
}

} // namespace

std::optional<Query> queryOf(const std::vector<Condition>& rows)
{
    // `end` is the first unfilled row. Filled, empty, filled is refused because a filled row
    // follows it; filled, filled, empty passes with two criteria.
    const auto end = std::ranges::find_if_not(rows, &Condition::isFilled);
    if (end == rows.begin() || std::ranges::any_of(end, rows.end(), &Condition::isFilled))
        return std::nullopt;

    Query query;
    for (auto row = rows.begin(); row != end; ++row) {
        query.criteria.push_back(row->date ? Criterion{row->item, *row->date}
                                           : Criterion{row->item, Contains{row->text}});
        // Three rows read "A、B和C", two read "A和B".
        if (row != rows.begin())
            query.description += row + 1 == end ? u"和"_s : u"、"_s;
        query.description += phraseOf(*row);
    }
    return query;
}

} // namespace tolvenar::browse
