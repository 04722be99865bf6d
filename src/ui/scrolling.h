#pragma once

#include "ui/layouts.h"

namespace tolvenar::ui {

/// For a form that may outgrow its room: `body`, with scroll bars only when it needs them.
QWidget* scrolling(const Item& body);

} // namespace tolvenar::ui
