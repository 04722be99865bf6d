#pragma once

#include "browse/selection.h"
#include "print/document.h"

namespace tolvenar::browse {

inline constexpr int mostItemsInTable = 12;

/// A line for each employee with these columns: number, name and up to twelve items. Of a memo it shows the
/// beginning, and marks that there is more.
print::Document tablePrint(const Selection& selection, std::vector<int> columns, const QString& unitLine,
                           const Progress& progress = {});

} // namespace tolvenar::browse
