#pragma once

#include "ui/screen.h"

namespace tolvenar::items {

/// Re-sorts the records, re-orders the items and formats the database.
class TidyScreen : public ui::Screen {
public:
    explicit TidyScreen(const ui::Context& context);
};

} // namespace tolvenar::items
