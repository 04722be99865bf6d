#pragma once

#include "ui/screen.h"

namespace tolvenar::app {

/// The settings, on three pages that each stand on their own.
class SettingsScreen : public ui::Screen {
public:
    explicit SettingsScreen(const ui::Context& context);
};

} // namespace tolvenar::app
