#pragma once

#include "ui/layouts.h"

namespace tolvenar::ui {

/// For a form that may outgrow its room: `body`, with scroll bars only when it needs them.
QWidget* scrolling(const Item& body);

/// From now on, whatever takes the focus inside a scroll area is scrolled into view, however it came
/// by the focus: by Tab, by a click, or because a step put it there. Once is enough.
void followFocusIntoView();

} // namespace tolvenar::ui
