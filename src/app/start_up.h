#pragma once

#include "store/store.h"

namespace tolvenar::app {

/// Readies the program folder for a run: the data folder, and whichever of the pictures and the import
/// template are missing; what is there stays as it is. It is one transaction, so a start that is refused
/// has changed nothing. `aboutToRebuild` is called before work
/// that takes a while.
void prepareProgramFolder(store::Store& store, const std::function<void()>& aboutToRebuild);

/// The whole run of the program, with the current folder as its program folder. Returns the exit code.
int qirn_main(int argc, char** argv);

} // namespace tolvenar::app
