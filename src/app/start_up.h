#pragma once

namespace tolvenar::app {

/// The whole run of the program, with the current folder as its program folder. Returns the exit code.
int qirn_main(int argc, char** argv);

} // namespace tolvenar::app
