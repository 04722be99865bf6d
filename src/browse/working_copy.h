#pragma once

#include "browse/selection.h"
#include "store/store.h"

namespace tolvenar::browse {

/// Has the working copy hold these employees from the store's next writeMirrors() on.
/// A selection from before the items changed is left out: the working copy must keep the new columns.
void mirrorWorkingCopy(store::Store& store, const Selection& selection);

} // namespace tolvenar::browse
