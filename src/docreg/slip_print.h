#pragma once

#include "docreg/paper_slip.h"
#include "print/document.h"

namespace tolvenar::docreg {

/// The slip on A4, through the layout `mrvs_lwdy` or `mrvs_fwdy`. It names the first fifteen readers, and
/// leaves room beside each to sign.
print::Document slipPrint(const PaperSlip& slip);

} // namespace tolvenar::docreg
