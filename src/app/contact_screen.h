#pragma once

#include "ui/screen.h"

namespace tolvenar::app {

/// Who makes the program, and where to turn.
class ContactScreen : public ui::Screen {
public:
    explicit ContactScreen(const ui::Context& context);
};

} // namespace tolvenar::app
