#pragma once

#include "ui/screen.h"

namespace tolvenar::items {

/// Renames and deletes user items.
class ChangeItemsScreen : public ui::Screen {
public:
    explicit ChangeItemsScreen(const ui::Context& context);
};

} // namespace tolvenar::items
