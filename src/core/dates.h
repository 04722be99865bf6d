#pragma once

#include "core/text.h"

#include <QDateTime>

namespace tolvenar {

/// "2014.10.08"; empty for the empty date.
QString dateText(QDate date);

/// "2014.10.08 09:05:00"; empty for the empty time.
QString dateTimeText(const QDateTime& time);

/// Reads what plainly is a date, year first: 2014.10.8, 1980-5-12, 2011年09月08日, 19800512.
/// Anything else gives the empty date.
QDate parseDate(const QString& text);

} // namespace tolvenar
