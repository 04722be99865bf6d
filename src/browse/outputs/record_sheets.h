#pragma once

#include "browse/selection.h"
#include "print/document.h"
#include "store/layout_code.h"
#include "store/photos.h"

/// The per-record print: a registration form for each employee, and further sheets for the memos that it
/// has no box for.
namespace tolvenar::browse {

/// `photos` must outlive the document.
print::Document mainSheets(const Selection& selection, store::LayoutCode code, const QString& unitLine,
                           const store::Photos& photos, const Progress& progress = {});

inline const QString defaultSecondSheetTitle = u"员工其他基本情况表"_s;

/// One of the `pages` that secondSheetPages() gave, for every employee. Of several, each has its number
/// added to the title.
print::Document secondSheets(const Selection& selection, store::Paper paper, const QString& title,
                             const std::vector<std::vector<int>>& pages, int page,
                             const Progress& progress = {});

} // namespace tolvenar::browse
