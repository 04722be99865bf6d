#pragma once

#include "dbf/table.h"
#include "print/document.h"
#include "sheet/workbook.h"

/// What leaves the register. Each takes the print table that xcdyzk1() builds.
namespace tolvenar::transfer {

/// The print: a line for each transfer, grouped by employee.
print::Document ygtgqk_dy(const dbf::Table& printTable, QDate today, const Progress& progress = {});

/// A row for each employee.
sheet::Workbook transferSheet(const dbf::Table& printTable, QDate today);
/// A form for the employee of the first row; blank if there is none.
sheet::Workbook transferCard(const dbf::Table& printTable, QDate today);

} // namespace tolvenar::transfer
