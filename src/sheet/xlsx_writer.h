#pragma once

#include "core/file_system.h"
#include "core/progress.h"
#include "sheet/workbook.h"

namespace tolvenar::sheet {

inline constexpr int mostCharactersInCell = 32'767;

struct WrittenWorkbook {
    QString path;
    std::vector<Range> cutCells; ///< those whose text was longer than a cell can hold

    /// The line of a notice that names the file: "（文件名称为：…）".
    QString nameLine() const;
    /// That line, and a warning if any text was cut.
    QString summary() const;
};

/// Writes `name`, made safe and with ".xlsx" added, into `folder`. It replaces that file and no other.
/// Throws WriteError, and then leaves an earlier file intact. Progress is told in rows.
WrittenWorkbook writeXlsx(const Workbook& workbook, FileSystem& files, const QString& folder,
                          const QString& name, const Progress& progress = {});

/// What the clerk reads while writeXlsx() has done this share of the rows. Lines, widths and heights are
/// written with the rows; after the last, the file is still to be packed.
QString waitingText(double percent);

} // namespace tolvenar::sheet
