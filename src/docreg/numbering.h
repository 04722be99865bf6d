#pragma once

#include "store/store.h"

namespace tolvenar::docreg {

/// The next 来文编号: this year, and a serial of at least five digits that follows the year's greatest
/// number. It is never one that is in use.
QString proposeNumber(store::Store& store);

} // namespace tolvenar::docreg
