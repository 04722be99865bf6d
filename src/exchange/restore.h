#pragma once

#include "store/store.h"

namespace tolvenar::exchange {

/// Copies every file of `folder` over the data folder and brings the result up to date as start-up would,
/// all in one transaction. Files that `folder` lacks stay, and `folder` is only read.
///
/// Refuses a folder without an employee table, and by name any table that is damaged or with which the
/// program could not start.
/// What it replaces may be damaged in any way.
void restoreData(store::Store& store, const QString& folder, const Progress& progress = {});

} // namespace tolvenar::exchange
