#pragma once

#include "store/transaction.h"

namespace tolvenar::app {

/// Lays into `IMAGES` those of the pictures and the sound that are missing there. What the clerk has
/// put there in their place stays.
void layDownMedia(store::Transaction& transaction);
/// The same as a step of its own.
void layDownMedia(store::Store& store);

} // namespace tolvenar::app
