#pragma once

#include "ui/screen.h"

namespace tolvenar::records {

/// Deletes employees into the archive, and purges or restores them from it.
class DeleteScreen : public ui::Screen {
public:
    explicit DeleteScreen(const ui::Context& context);
};

} // namespace tolvenar::records
