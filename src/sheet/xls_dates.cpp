#include "sheet/xls_dates.h"

#include "core/text.h"

#include <cmath>

namespace tolvenar::sheet::xls {
namespace {

struct BuiltInFormats {
    int first;
    int last;
    Shown shown;
};
constexpr BuiltInFormats builtInFormats[] = {
    {14, 17, Shown::AsDate}, {18, 21, Shown::AsTime}, {22, 22, Shown::AsDate}, {27, 31, Shown::AsDate},
    {32, 35, Shown::AsTime}, {36, 36, Shown::AsDate}, {45, 47, Shown::AsTime}, {50, 54, Shown::AsDate},
    {55, 56, Shown::AsTime}, {57, 58, Shown::AsDate},
};

/// Without quoted and escaped text, colours, conditions and locales, whose letters mean nothing.
QString placeholdersOf(QStringView code)
{
    QString placeholders;
    for (qsizetype at = 0; at < code.size(); ++at) {
        const QChar c = code[at];
        if (c == u'\\' || c == u'_' || c == u'*') {
            ++at;
        } else if (c == u'"' || c == u'[') {
            const qsizetype end = code.indexOf(c == u'[' ? u']' : u'"', at + 1);
            if (end < 0)
                break;
            // "[h]" and "[hh]" count elapsed hours.
            if (c == u'[' && code[at + 1].toLower() == u'h')
                placeholders += u'h';
            at = end;
        } else {
            placeholders += c.toLower();
        }
    }
    return placeholders;
}

} // namespace

Shown shownByBuiltInFormat(int number)
{
    for (const BuiltInFormats& formats : builtInFormats) {
        if (number >= formats.first && number <= formats.last)
            return formats.shown;
    }
    return Shown::AsNumber;
}

Shown shownByFormat(const QString& code)
{
    const QString placeholders = placeholdersOf(code);
    const auto hasAny = [&](QStringView letters) {
        return std::ranges::any_of(letters, [&](QChar letter) { return placeholders.contains(letter); });
    };
    // Only seconds have decimals.
    if (hasAny(u"0#?") && !placeholders.contains(u"s.0"))
        return Shown::AsNumber;
    // "aaa" is the day of the week in the Chinese Excel.
    if (hasAny(u"yd") || placeholders.contains(u"aaa"))
        return Shown::AsDate;
    // "m" is minutes beside hours or seconds, and the month otherwise.
    return hasAny(u"hs") ? Shown::AsTime : hasAny(u"m") ? Shown::AsDate : Shown::AsNumber;
}

std::optional<QDate> dateOfSerial(double days, bool from1904)
{
    const QDate origin = from1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
    // Sums of times can fall a hair short of midnight, which Excel shows as the next day.
    constexpr double halfSecond = 0.5 / 86400;
    const double day = std::floor(days + halfSecond);
    if (std::isnan(day) || day < 0 || day > double(origin.daysTo({9999, 12, 31})))
        return std::nullopt;

    // Counting from 1900 begins with a day 0 and takes 1900 for a leap year.
    constexpr int falseLeapDay = 60;
    if (from1904 || day > falseLeapDay)
        return origin.addDays(qint64(day));
    return day == 0 || day == falseLeapDay ? QDate() : origin.addDays(qint64(day) + 1);
}

} // namespace tolvenar::sheet::xls
