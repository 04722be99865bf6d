#pragma once

#include "ui/screen.h"

namespace tolvenar::app {

/// What the program is for, its operating notes, and how to fill the Excel template.
class AboutScreen : public ui::Screen {
public:
    explicit AboutScreen(const ui::Context& context);
};

} // namespace tolvenar::app
