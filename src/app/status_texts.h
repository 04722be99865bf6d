#pragma once

#include "store/store.h"

namespace tolvenar::app {

/// What the last panel of the status bar says at a second of the minute.
QString rotatingText(int second, qint64 runningSeconds, store::Store& store);

} // namespace tolvenar::app
