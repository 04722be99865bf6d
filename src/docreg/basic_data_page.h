/*
 * Declares the form for the organisation's basic data, whose boxes are locked and unlocked
 * together.
 */
#pragma once

#include "ui/boxes.h"
#include "ui/panel.h"

namespace tolvenar::docreg {

class BasicDataPage : public ui::Panel {
public:
    explicit BasicDataPage(const ui::Context& context);

    void load();

private:
    void save();
    void setEditable(bool editable);

    // The boxes are created before the constructor's body, which arranges them in the form.
    ui::TextBox* organisation_ = new ui::TextBox("organisation", 100);
    ui::TextBox* address_ = new ui::TextBox("address", 100);
    ui::TextBox* telephone_ = new ui::TextBox("telephone", 60);
    ui::TextBox* signatory_ = new ui::TextBox("signatory", 60);
    // Has no length here, because the constructor's validator limits the input.
    ui::TextBox* readerCount_ = new ui::TextBox("readerCount");
    ui::TextBox* recipient_ = new ui::TextBox("recipient", 60);
    ui::TextBox* remark_ = new ui::TextBox("remark", 60);
};

} // namespace tolvenar::docreg
