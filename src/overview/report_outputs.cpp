#include "overview/report_outputs.h"

#include "core/dates.h"
#include "overview/report.h"

namespace tolvenar::overview {

print::Document yggswjdy(const QString& report, const QString& yg_dydwjl1, QDate made)
{
    return {u"yggswjdy", reportTitle, print::a4, [&](print::Flow& flow) {
                flow.heading(reportTitle, yg_dydwjl1, reportDateCaption + dateText(made));
                flow.text(report);
            }};
}

QString reportFileText(const QString& report, const QDateTime& now)
{
    QString text = u"%1\r\n%2%3\r\n%4"_s.arg(reportTitle, reportDateCaption, dateTimeText(now), report);
    // A damaged character in one name must not cost the clerk the whole file.
    return text.replace(QChar::ReplacementCharacter, u'?');
}

} // namespace tolvenar::overview
