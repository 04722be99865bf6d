/*
 * Writes one paragraph on the values of a text item by joining sentences in a fixed order. If
 * there are counts, a filled-in opening, the list of values and an optional ranking come first.
 * The sentence about employees without a value depends only on its own words, so it can stand
 * alone. The values, one for each employee row, are consulted again only where the employees
 * behind a value must be found.
 */
#include "overview/value_section.h"

#include "dbf/queries.h"

namespace tolvenar::overview {
namespace {

// Row numbers of the employees index `values` directly, so both must have the same order and
// length. An empty `value` finds those who have none.
dbf::Rows holdersOf(BytesView value, const Census& census, const std::vector<BytesView>& values)
{
    return dbf::rowsWhere(census.employees(), [&](int row) { return values[row] == value; });
}

QString opening(const ValueSection& section, const Census& census, const Tally& counts)
{
    int withValue = 0;
    for (const Count& entry : counts)
        withValue += entry.count;
    // Counts of 5, 3 and 2 give {K} = 3 and {P} = the share of 10 employees. The item's name goes
    // in last, so nothing within it is taken for a placeholder.
    return section.opening.toString()
        .replace(u"{K}"_s, QString::number(counts.size()))
        .replace(u"{P}"_s, census.share(withValue))
        .replace(u"{item}"_s, section.item.toString());
}

QString listing(const ValueSection& section, const Census& census, const Tally& counts)
{
    QString text;
    for (const Count& entry : counts) {
        if (section.listing == ValueSection::Plain) {
            text.append(entry.label).append(u'、');
            continue;
        }
        const bool places = section.listing == ValueSection::Places;
        if (places)
            text.append(section.item).append(u'在');
        text.append(entry.label).append(u'有').append(QString::number(entry.count));
        text.append(places ? u"位员工，占总数的"_s : u"位，占总数的"_s);
        text.append(census.share(entry.count)).append(u'；');
    }
    // Turns the separator after the last value into the full stop. This needs at least one count,
    // which valueParagraph() checks first.
    text.back() = u'。';
    return text;
}

QString ranking(const ValueSection::Ranking& words, const Census& census,
                const std::vector<BytesView>& values, const Tally& counts)
{
    // One phrase for each place, so `top` may not hold more than three entries.
    constexpr QStringView places[] = {u"人数居第一位的是", u"居第二位的是", u"居第三位的是"};
    const Tally top = words.lead.isEmpty() ? Tally() : topThree(counts);
    if (top.empty())
        return {};

    QString text = words.lead.toString();
    for (size_t place = 0; const Count& entry : top) {
        // One arg() call fills all the places at once, so a label that itself contains something
        // like %5 stays as it is.
        text += u"%1%2%3%4，有%5位员工，占总数的%6"_s.arg(places[place++], words.before, entry.label,
                                                          words.after, QString::number(entry.count),
                                                          census.share(entry.count));
        text += words.withNames ? u'，' + census.whoTheyAre(holdersOf(entry.value, census, values)) : u"；"_s;
    }
    // Overwrites the last character, whether that is the ； or the end of what whoTheyAre()
    // returned.
    text.back() = u'。';
    return text;
}

QString blanks(const ValueSection::Blanks& words, const Census& census, const dbf::Rows& rows)
{
    const QString text = u"%1%2位，占员工总数的%3"_s.arg(words.opening, QString::number(rows.size()),
                                                         census.share(std::ssize(rows)));
    // With no rows there is nobody to name, so the sentence ends after the count of 0 and its
    // share.
    if (rows.empty() || words.naming == ValueSection::Blanks::Unnamed)
        return text + u'。';
    if (words.naming == ValueSection::Blanks::NamedAsSeveral)
        return text + u"，员工分别是："_s + census.names(rows);
    return text + u'，' + census.whoTheyAre(rows);
}

} // namespace

QString valueParagraph(const ValueSection& section, const Census& census,
                       const std::vector<BytesView>& values, const Tally& counts)
{
    QString text;
    if (!counts.empty()) {
        text = opening(section, census, counts) + listing(section, census, counts) +
               ranking(section.ranking, census, values, counts);
    }
    if (!section.blanks.opening.isEmpty())
        text += blanks(section.blanks, census, holdersOf({}, census, values));
    return text.isEmpty() ? text : indent + text + paragraphEnd;
}

} // namespace tolvenar::overview
