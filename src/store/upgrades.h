#pragma once

#include "store/transaction.h"

/// What brings the data folders of earlier versions up to date. Each upgrade adds its changes to the
/// transaction of the start, and changes nothing the second time.
namespace tolvenar::store {

/// Whether the employee category is not yet the fifth column.
bool hasOldLayout(const dbf::Table& employees);
void migrateOldLayout(Transaction& transaction);

/// Turns the three items that earlier versions kept as text into date items, at the end of each table.
void laobb_shengji(Transaction& transaction);

} // namespace tolvenar::store
