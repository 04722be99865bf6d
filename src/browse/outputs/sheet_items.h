#pragma once

#include "browse/selection.h"
#include "store/store.h"

/// Which items the per-record print puts where. Items are given as columns of the employee table.
namespace tolvenar::browse {

/// The memo items for which the sheet of this layout code has no box, in groups that fill a page.
/// A code without memo boxes prints no memo at all.
std::vector<std::vector<int>> secondSheetPages(const dbf::Table& employees, const QString& layoutCode);

/// Has `yg_dgdyzk` hold what a per-record print of this selection was made from.
void mirrorPrintTable(store::Store& store, const Selection& selection);
/// Has it hold the fixed items and nobody.
void resetPrintTable(store::Store& store);

} // namespace tolvenar::browse
