#pragma once

#include "ui/panel.h"

namespace tolvenar::app {

/// Opens a screen by its name, or brings it to the front when it is open. A refusal is shown to the clerk.
void openScreen(const ui::Context& context, const QString& name);

/// Whether the screen's menu entry can be chosen right now.
bool canOpenScreen(const ui::Context& context, const QString& name);

} // namespace tolvenar::app
