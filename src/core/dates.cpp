/*
 * Reads dates from text and writes them in one form. matchedDate() and typedForms() serve both
 * readers, so a typed date and a date from a file share the same four forms; readTypedDate() adds
 * the limits on the year and a reason for failure, readDateText() a fifth form. The patterns check
 * only the shape, and QDate decides whether the day exists.
 */
#include "core/dates.h"

#include "core/errors.h"

#include <QRegularExpression>

namespace tolvenar {
namespace {

// The pattern must capture year, month and day as groups 1 to 3. The result is invalid both
// without a match and for a day such as 2014.02.30.
QDate matchedDate(const QRegularExpression& pattern, QStringView text)
{
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return {};
    return {match.capturedView(1).toInt(), match.capturedView(2).toInt(), match.capturedView(3).toInt()};
}

// \d would also take the digits of other scripts, as ０ and ٣, which toInt() reads as none.
const QRegularExpression& typedForms()
{
    // The group (?| numbers its captures anew in each alternative. Without it, 1985/3/15 would
    // land in groups 7 to 9 instead of 1 to 3. Each alternative repeats its own separator, so
    // 1985.03-15 does not match.
    static const QRegularExpression pattern(
        uR"(^(?|([0-9]{4})\.([0-9]{1,2})\.([0-9]{1,2})|([0-9]{4})-([0-9]{1,2})-([0-9]{1,2})|)"
        uR"(([0-9]{4})/([0-9]{1,2})/([0-9]{1,2})|([0-9]{4})([0-9]{2})([0-9]{2}))$)"_s);
    return pattern;
}

} // namespace

QString dateText(QDate date)
{
    if (!date.isValid())
        return {};
    // Exports call this for every row, and QDate::toString() reads its format anew each time.
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    // 8 October 2014 gives 20141008. The later dot goes in first, 201410.08, so that position 4
    // still follows the year: 2014.10.08. The padding keeps years below 1000 at four digits.
    return QString::number(year * 10000 + month * 100 + day)
        .rightJustified(8, u'0')
        .insert(6, u'.')
        .insert(4, u'.');
}

QString dateTimeText(const QDateTime& time)
{
    return time.toString(u"yyyy.MM.dd HH:mm:ss");
}

TypedDate readTypedDate(QStringView text)
{
    using Kind = TypedDate::Kind;
    if (text.trimmed().isEmpty())
        return {Kind::Blank, {}};
    const QDate date = matchedDate(typedForms(), text);
    if (!date.isValid())
        return {Kind::NotADate, {}};
    // Checked after validity, so 1800.02.30 is reported as no date and 1800.02.28 as outside the
    // years.
    if (date.year() < firstTypedYear || date.year() > lastTypedYear)
        return {Kind::OutsideYears, {}};
    return {Kind::Date, date};
}

std::optional<std::pair<int, int>> readMonthDay(QStringView text)
{
    // Without a separator both parts need two digits: 1229 matches, 129 does not.
    static const QRegularExpression pattern(
        uR"(^(?|([0-9]{1,2})\.([0-9]{1,2})|([0-9]{1,2})-([0-9]{1,2})|([0-9]{1,2})/([0-9]{1,2})|)"
        uR"(([0-9]{2})([0-9]{2}))$)"_s);
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const int month = match.capturedView(1).toInt();
    const int day = match.capturedView(2).toInt();
    // 2000 was a leap year, so 29 February is a day that some year has.
    if (!QDate(2000, month, day).isValid())
        return std::nullopt;
    return std::pair{month, day};
}

QString dateRefusal(QStringView box, QStringView text, TypedDate::Kind kind)
{
    const QString what = kind == TypedDate::Kind::OutsideYears
                             ? u"不是%1年至%2年之间的日期"_s.arg(firstTypedYear).arg(lastTypedYear)
                             : u"不是日期"_s;
    // All three texts go into one arg() call, so a %1 or %2 that the clerk typed is not taken for
    // a place to fill.
    return u"对不起，【%1】中的【%2】%3，请按“2014.10.08”的样子输入"_s.arg(box, text.trimmed(), what);
}

QDate requireTypedDate(QStringView text, QStringView box)
{
    const TypedDate typed = readTypedDate(text);
    if (!typed.isDate() && !typed.isBlank())
        throw Refusal(dateRefusal(box, text, typed.kind) + u'！');
    // Blank text gets this far too, with the empty date that readTypedDate() gave it.
    return typed.date;
}

QDate readDateText(QStringView text)
{
    static const QRegularExpression chinese(uR"(^([0-9]{4})年([0-9]{1,2})月([0-9]{1,2})日$)"_s);
    const QDate date = matchedDate(typedForms(), text);
    // The second pattern is tried only when the first reading gives no valid date; if both fail,
    // the invalid date is the answer.
    return date.isValid() ? date : matchedDate(chinese, text);
}

} // namespace tolvenar
