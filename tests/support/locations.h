#pragma once

#include "core/text.h"

namespace tolvenar::test {

/// The absolute path of something under `tests/`.
QString testFile(const QString& relative);

/// The program as built.
QString programPath();
/// The launcher that starts it as the installed one does.
QString launcherPath();

} // namespace tolvenar::test
