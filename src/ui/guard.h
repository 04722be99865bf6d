#pragma once

#include "ui/desk.h"

#include <functional>

namespace tolvenar::ui {

/// Runs a step and says whether it ran to its end. This is the one place where exceptions stop:
/// a refusal is shown to the clerk, and anything else goes to `yxcuowutishi`.
bool attempt(Desk& desk, const std::function<void()>& step);

/// The global error handler: logs the cause, tells the clerk and ends the program.
void yxcuowutishi(Desk& desk, const char* cause);

} // namespace tolvenar::ui
