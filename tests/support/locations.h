#pragma once

#include "core/text.h"

namespace tolvenar::test {

/// The absolute path of something under `tests/`.
QString testFile(const QString& relative);

/// The program as built.
QString programPath();

} // namespace tolvenar::test
