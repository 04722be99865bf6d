#pragma once

#include "overview/birthday_lists.h"
#include "ui/panel.h"

namespace tolvenar::ui {
class PhotoView;
class TextBox;
} // namespace tolvenar::ui

namespace tolvenar::overview {

/// The photo and a few particulars of one employee, which print as a label.
class BirthdayCard : public ui::Panel {
public:
    explicit BirthdayCard(const ui::Context& context);

    /// An employee without a photo gets no card.
    void showEmployee(const BirthdayList& list, int index);

private:
    void printLabel();

    ui::PhotoView* photo_;
    std::vector<ui::TextBox*> boxes_;
};

} // namespace tolvenar::overview
