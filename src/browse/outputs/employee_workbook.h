#pragma once

#include "browse/selection.h"
#include "sheet/xlsx_writer.h"

namespace tolvenar::browse {

/// These columns of the selection under a title, to be edited elsewhere.
struct EmployeeExport {
    Selection selection;
    std::vector<int> columns;
    QString title; ///< also the name of the file

    static EmployeeExport ofAllItems(const Selection& selection, const QString& conditionLine);
    static EmployeeExport ofChosenItems(const Selection& selection, std::vector<int> columns);

    sheet::Workbook workbook(QDate today) const;
    /// The lines of the closing notice that name the file, and whose memos were too long for a cell.
    QString report(const sheet::WrittenWorkbook& written) const;
};

} // namespace tolvenar::browse
