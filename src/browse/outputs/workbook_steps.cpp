/*
 * Leads the clerk through an export: question, folder, writing under a progress panel, closing
 * message.
 */
#include "browse/outputs/workbook_steps.h"

#include "ui/overlays.h"

namespace tolvenar::browse {

bool exportEmployees(const ui::Context& context, QWidget* screen, const EmployeeExport& content,
                     const QString& question, const QString& done)
{
    if (!context.desk.confirm(Title::Gentle, question))
        return false;
    const QString folder = context.desk.chooseWorkbookFolder();
    // An empty folder name counts as declining, like a refused question. Nothing has been built or
    // written up to this point.
    if (folder.isEmpty())
        return false;

    const sheet::Workbook workbook = content.workbook(context.store.clock().today());
    const auto written =
        ui::ProgressPanel(screen).resultOf(sheet::waitingText, [&](const Progress& progress) {
            return sheet::writeXlsx(workbook, context.store.files(), folder, content.title, progress);
        });
    // Reached only if writing did not throw.
    context.desk.inform(Title::Plain, done + u'\n' + content.report(written));
    return true;
}

} // namespace tolvenar::browse
