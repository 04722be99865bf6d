#pragma once

#include "ui/theme.h"

#include <QIcon>

namespace tolvenar::ui {

/// The drawing `icons/<name>.svg` in a colour, sharp at any size.
QIcon icon(const char* name, const QColor& color = colors::icon);

} // namespace tolvenar::ui
