#pragma once

#include "print/document.h"

#include <QDateTime>

namespace tolvenar::overview {

/// The report's print.
print::Document yggswjdy(const QString& report, const QString& yg_dydwjl1, QDate made);

inline const QString reportFileName = u"人力资源情况概述.TXT"_s;
/// What the text file and the clipboard get: title, time and report. GBK can hold all of it.
QString reportFileText(const QString& report, const QDateTime& now);

} // namespace tolvenar::overview
