#pragma once

#include "store/store.h"

namespace tolvenar::app {

/// Counts this launch, and says whether it is one of the first ten, which show the starting tips.
bool countEarlyLaunch(store::Store& store);

} // namespace tolvenar::app
