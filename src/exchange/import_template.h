#pragma once

#include "store/store.h"

namespace tolvenar::exchange {

/// Lays `Excel导入模版.xls` into the program folder, unless the clerk has one there.
void layDownImportTemplate(store::Store& store);

} // namespace tolvenar::exchange
