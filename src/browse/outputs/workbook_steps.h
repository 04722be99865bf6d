#pragma once

#include "browse/outputs/employee_workbook.h"
#include "ui/panel.h"

namespace tolvenar::browse {

/// Asks `question` and for a folder, writes the workbook under a progress panel over `screen`, and tells
/// `done` with the file's name. False when the clerk has declined.
bool exportEmployees(const ui::Context& context, QWidget* screen, const EmployeeExport& content,
                     const QString& question, const QString& done);

} // namespace tolvenar::browse
