#pragma once

#include "ui/panel.h"

namespace tolvenar::app {

/// The first three steps of a new user.
class TipsPanel : public ui::Panel {
public:
    explicit TipsPanel(const ui::Context& context);
};

} // namespace tolvenar::app
