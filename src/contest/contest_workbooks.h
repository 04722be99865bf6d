#pragma once

#include "contest/scoring.h"
#include "sheet/workbook.h"

#include <QDate>

namespace tolvenar::contest {

sheet::Workbook rankingSheet(const ContestKey& key, const std::vector<Placing>& placings);
/// The basic data, the players and the judges.
sheet::Workbook contestSheet(const Contest& contest, QDate today);

/// The contest's name, then the workbook's title.
QString fileNameFor(const ContestKey& key, const sheet::Workbook& workbook);

} // namespace tolvenar::contest
