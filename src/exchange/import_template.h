#pragma once

#include "store/transaction.h"

namespace tolvenar::exchange {

/// Lays `Excel导入模版.xls` into the program folder, unless the clerk has one there.
void layDownImportTemplate(store::Transaction& transaction);
/// The same as a step of its own.
void layDownImportTemplate(store::Store& store);

} // namespace tolvenar::exchange
