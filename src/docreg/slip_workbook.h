/*
 * Turns a paper slip of either kind into a spreadsheet.
 */
#pragma once

#include "docreg/paper_slip.h"
#include "sheet/workbook.h"

namespace tolvenar::docreg {

sheet::Workbook slipWorkbook(const PaperSlip& slip);

} // namespace tolvenar::docreg
