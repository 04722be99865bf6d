#pragma once

#include "ui/screen.h"

namespace tolvenar::ui {
class ListView;
class TextBox;
} // namespace tolvenar::ui

namespace tolvenar::overview {

/// `sfzgsdcx`: finds the regions whose code begins with what the clerk types.
class RegionScreen : public ui::Screen {
public:
    explicit RegionScreen(const ui::Context& context);

private:
    void search();

    ui::TextBox* start_;
    ui::ListView* found_;
    QLabel* count_;
};

} // namespace tolvenar::overview
