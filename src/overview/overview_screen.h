#pragma once

#include "ui/screen.h"

namespace tolvenar::overview {

/// `qirnxszosu`: the report on its own, as it was when the screen opened.
class OverviewScreen : public ui::Screen {
public:
    explicit OverviewScreen(const ui::Context& context);

    QSize sizeHint() const override;
};

} // namespace tolvenar::overview
