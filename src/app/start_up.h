#pragma once

#include "store/store.h"

namespace tolvenar::app {

/// Readies the program folder for a run: the data folder, and whichever of the pictures and the import
/// template are missing; what is there stays as it is. It is one transaction, so a start that is refused
/// has changed nothing. `aboutToRebuild` is called before work
/// that takes a while.
void prepareProgramFolder(store::Store& store, const std::function<void()>& aboutToRebuild);

/// How the program ends when its arguments are not what it takes.
inline constexpr int usageExitCode = 2;

/// The whole run of the program, in the program folder that its arguments name (see `programFolder`).
/// Returns the exit code.
int qirn_main(int argc, char** argv);

} // namespace tolvenar::app
