#pragma once

#include "store/store.h"

namespace tolvenar::app {

/// Lays the pictures and the sound into `IMAGES` when that folder is absent. What the clerk has
/// replaced or removed there stays so.
void layDownMedia(store::Store& store);

} // namespace tolvenar::app
