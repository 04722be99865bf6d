/*
 * Parses, averages and prints scores in whole ten-thousandths, using integer arithmetic
 * throughout.
 */
#include "contest/score.h"

#include <QRegularExpression>

namespace tolvenar::contest {

std::optional<Score> Score::parse(const QString& text)
{
    static const QRegularExpression pattern(
        uR"(^(-?)(?=\.?[0-9])([0-9]{0,%1})(?:\.([0-9]*))?$)"_s.arg(wholeDigits));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // Keeps one digit more than is stored, for rounding: 92.33335 becomes 9233335, then 923334
    // units, or 92.3334.
    const qint64 tenths =
        (match.captured(2) + match.captured(3).leftJustified(decimals + 1, u'0', true)).toLongLong();
    const qint64 units = (tenths + 5) / 10;
    return Score(match.capturedLength(1) > 0 ? -units : units);
}

Score Score::mean(const std::vector<Score>& scores)
{
    qint64 sum = 0;
    for (const Score score : scores)
        sum += score.units_;
    const qint64 count = std::ssize(scores);
    // Division truncates towards zero, so half the count is first added away from it: a sum of -5
    // over 2 gives -6 / 2 = -3.
    return Score((sum + (sum < 0 ? -count : count) / 2) / count);
}

QString Score::text() const
{
    // The sign is printed separately, as -0.5 has a whole part of 0 that would lose it.
    const qint64 size = std::abs(units_);
    return (units_ < 0 ? u"-%1.%2"_s : u"%1.%2"_s)
        .arg(size / scale)
        .arg(size % scale, decimals, 10, QChar(u'0'));
}

} // namespace tolvenar::contest
