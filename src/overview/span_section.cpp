/*
 * Describes a date column in two ways: a descending list of rounded years with its extremes, and
 * bands of years with the members of each. spanParagraphs() makes one pass over the table and
 * files each row by the days from its date to today, or sets it aside if it has no valid date.
 * Rows are added in table order, and that is the order in which Census names them.
 */
#include "overview/span_section.h"

#include "store/items.h"

#include <algorithm>
#include <map>

namespace tolvenar::overview {
namespace {

// Bands must descend and end with 0, because bandOf() takes the first one whose lower bound is
// reached.
constexpr SpanSection::Band ageBands[] = {
    {60, u"员工年龄在60周岁（含）以上有"},
    {50, u"员工年龄在50周岁（含）－－60周岁之间有"},
    {40, u"员工年龄在40周岁（含）－－50周岁之间有"},
    {30, u"员工年龄在30周岁（含）－－40周岁之间的有"},
    {0, u"员工年龄在30周岁以下的有"},
};

constexpr SpanSection::Band officeBands[] = {
    {30, u"员工任职时间在30年（含）以上有"},           {25, u"员工任职时间在25年（含）－－30年之间有"},
    {20, u"员工任职时间在20年（含）－－25年之间有"},   {15, u"员工任职时间在15年（含）－－20年之间的有"},
    {10, u"员工任职时间在10年（含）－－15年之间的有"}, {5, u"员工任职时间在5年（含）－－10年之间的有"},
    {3, u"员工任职时间在3年（含）－－5年之间的有"},    {0, u"员工任职时间在3年以下的有"},
};

constexpr SpanSection::Band serviceBands[] = {
    {30, u"员工工龄在30年（含）以上有"},
    {25, u"员工工龄在25年（含）－－30年之间有"},
    {20, u"员工工龄在20年（含）－－25年之间有"},
    {15, u"员工工龄在15年（含）－－20年之间的有"},
    {10, u"员工工龄在10年（含）－－15年之间的有"},
    {5, u"员工工龄在5年（含）－－10年之间的有"},
    {0, u"员工工龄在5年以下的有"},
};

constexpr qint64 daysPerYear = 365;

using RowsByYears = std::map<qint64, dbf::Rows, std::greater<>>;

qint64 roundedYears(qint64 days)
{
    // Integer division cuts toward zero, so half a year is added with the sign of the days: 182
    // days give 729 / 730 = 0, 183 give 731 / 730 = 1, and -183 give -1.
    return (2 * days + (days < 0 ? -daysPerYear : daysPerYear)) / (2 * daysPerYear);
}

size_t bandOf(const SpanSection& section, qint64 days)
{
    size_t band = 0;
    // The last band is taken without a test, so dates in the future land there too. For ages,
    // 21,900 days (60 × 365) reach the first band and 21,899 the second.
    while (band + 1 < section.bands.size() && days < section.bands[band].fromYears * daysPerYear)
        ++band;
    return band;
}

QString members(const Census& census, const dbf::Rows& rows)
{
    // Two of three employees give "2位员工，占员工总数的66.67％，具体员工分别是：张三、李四。"
    return u"%1位员工，占员工总数的%2，具体"_s.arg(QString::number(rows.size()),
                                                   census.share(std::ssize(rows))) +
           census.whoTheyAre(rows);
}

QString yearsParagraph(const SpanSection& section, const Census& census, const RowsByYears& byYears)
{
    QString text = indent + section.listHeading.toString();
    for (const auto& [years, rows] : byYears)
        text.append(QString::number(years)).append(section.unit).append(u'、');
    // Replaces the last separator. The map must not be empty, for the sake of begin() and rbegin()
    // below.
    text.back() = u'。';

    const auto extreme = [&](QStringView opening, const RowsByYears::value_type& entry) {
        return u"%1（%2%3）的有"_s.arg(opening, QString::number(entry.first), section.unit) +
               members(census, entry.second);
    };
    // The map runs from the greatest key down, so begin() is the longest span. With a single entry
    // both sentences name the same employees.
    return text + extreme(section.longest, *byYears.begin()) + extreme(section.shortest, *byYears.rbegin()) +
           paragraphEnd;
}

} // namespace

constexpr SpanSection ages{
    .item = store::item_names::birthDate,
    .listHeading = u"按员工的【年龄（周岁）】分析，目前员工的年龄依次是：",
    .unit = u"周岁",
    .longest = u"最大年龄",
    .shortest = u"最小年龄",
    .bandHeading = u"按员工的年龄阶段分析：",
    .bands = ageBands,
};

constexpr SpanSection yearsInOffice{
    .item = u"任职时间",
    .listHeading = u"按员工的任职时间（年）分析，目前员工的任职时间依次是：",
    .unit = u"年",
    .longest = u"任职最长",
    .shortest = u"任职时间最短",
    .bandHeading = u"按员工的任职时间阶段分析：",
    .bands = officeBands,
    .undatedBand = u"没有任何任职经历的有",
};

constexpr SpanSection yearsOfWork{
    .item = u"工作时间",
    .listHeading = u"按员工的【工作年龄】（年）分析，目前员工的工作年龄依次是：",
    .unit = u"年",
    .longest = u"工龄最长",
    .shortest = u"工龄最短",
    .bandHeading = u"按员工的工龄阶段分析：",
    .bands = serviceBands,
};

QString spanParagraphs(const SpanSection& section, const Census& census, QDate today)
{
    const dbf::Table& employees = census.employees();
    const std::optional<int> column = employees.findColumn(section.item, dbf::Type::Date);
    if (!column)
        return {};

    RowsByYears byYears;
    std::vector<dbf::Rows> byBand(section.bands.size());
    dbf::Rows undated;
    for (int row = 0; row < employees.rowCount(); ++row) {
        const QDate date = employees.date(row, *column);
        if (!date.isValid()) {
            undated.push_back(row);
            continue;
        }
        // The list is of rounded years, the bands go by exact ones: 59.6 is listed as 60 but is not yet 60.
        const qint64 days = date.daysTo(today);
        byYears[roundedYears(days)].push_back(row);
        byBand[bandOf(section, days)].push_back(row);
    }

    // Without a valid date there is no list, but the band heading is still written.
    QString text = byYears.empty() ? QString() : yearsParagraph(section, census, byYears);
    text.append(indent).append(section.bandHeading).append(paragraphEnd);
    const auto addBand = [&](QStringView band, const dbf::Rows& rows) {
        if (!band.isEmpty() && !rows.empty())
            text.append(indent)
                .append(u"  "_s)
                .append(band)
                .append(members(census, rows))
                .append(paragraphEnd);
    };
    for (size_t band = 0; band < byBand.size(); ++band)
        addBand(section.bands[band].text, byBand[band]);
    // Undated rows are in no other band, yet shares are of all employees, so the dated bands may
    // add up to less than 100％.
    addBand(section.undatedBand, undated);
    return text;
}

} // namespace tolvenar::overview
