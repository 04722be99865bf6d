#include "browse/outputs/workbook_steps.h"

#include "ui/overlays.h"

namespace tolvenar::browse {
namespace {

QString waitingText(double percent)
{
    if (percent <= 0)
        return u"正在形成Excel文件，请等待................."_s;
    return u"正在加载Excel资料数据，进度为【%1％】................."_s.arg(percent, 0, 'f', 2);
}

} // namespace

bool exportEmployees(const ui::Context& context, QWidget* screen, const EmployeeExport& content,
                     const QString& question, const QString& done)
{
    if (!context.desk.confirm(Title::Gentle, question))
        return false;
    const QString folder = context.desk.chooseWorkbookFolder();
    if (folder.isEmpty())
        return false;

    const sheet::Workbook workbook = content.workbook(context.store.clock().today());
    const auto written = ui::ProgressPanel(screen).resultOf(waitingText, [&](const Progress& progress) {
        return sheet::writeXlsx(workbook, context.store.files(), folder, content.title, progress);
    });
    context.desk.inform(Title::Plain, done + u'\n' + content.report(written));
    return true;
}

} // namespace tolvenar::browse
