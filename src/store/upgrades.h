#pragma once

#include "store/store.h"

/// What brings the data folders of earlier versions up to date. Each upgrade is one transaction, and
/// changes nothing the second time.
namespace tolvenar::store {

/// Whether the employee category is not yet the fifth column.
bool hasOldLayout(const dbf::Table& employees);
void migrateOldLayout(Store& store);

/// Turns the three items that earlier versions kept as text into date items, at the end of each table.
void laobb_shengji(Store& store);

} // namespace tolvenar::store
