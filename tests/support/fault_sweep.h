#pragma once

#include "store/store.h"

namespace tolvenar::test {

/// Proves that a step is all or nothing. On copies of the program folder it fails each of the step's file
/// operations in turn, and cuts the power at each. After recovery the folder must be, byte for byte,
/// as before or as after an undisturbed run: as before if the step was refused, as after if it returned.
void sweepFaults(const QString& programFolder, const std::function<void(store::Store&)>& step);

} // namespace tolvenar::test
