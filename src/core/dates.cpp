#include "core/dates.h"

#include <QRegularExpression>

namespace tolvenar {

QString dateText(QDate date)
{
    if (!date.isValid())
        return {};
    // Exports call this for every row, and QDate::toString() reads its format anew each time.
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    return QString::number(year * 10000 + month * 100 + day)
        .rightJustified(8, u'0')
        .insert(6, u'.')
        .insert(4, u'.');
}

QString dateTimeText(const QDateTime& time)
{
    return time.toString(u"yyyy.MM.dd HH:mm:ss");
}

QDate parseDate(const QString& text)
{
    static const QRegularExpression pattern(
        uR"(^\s*(?|(\d{4})\D+(\d{1,2})\D+(\d{1,2})|(\d{4})(\d\d)(\d\d))(?!\d))"_s);
    const QRegularExpressionMatch match = pattern.match(text);
    return {match.capturedView(1).toInt(), match.capturedView(2).toInt(), match.capturedView(3).toInt()};
}

} // namespace tolvenar
