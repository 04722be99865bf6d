/*
 * Declares the settings page for password and background, which keeps its boxes, its view of the
 * stored settings and the state of the old-password check.
 */
#pragma once

#include "store/settings.h"
#include "ui/boxes.h"
#include "ui/latest_check.h"
#include "ui/panel.h"
#include "ui/photo_view.h"

namespace tolvenar::app {

/// The login password and the background picture.
class LoginSettingsPage : public ui::Panel {
public:
    explicit LoginSettingsPage(const ui::Context& context);

private:
    void dropPassword(bool ticked);
    void askForPassword(bool ticked);
    void checkOldPassword();
    void oldPasswordChecked();
    bool entriesAgree();
    void savePassword();
    void showPasswordState();

    void chooseBackground();
    void useDefaultBackground(bool ticked);

    // Needs store() from the Panel base, which is complete before any member is initialised.
    store::Settings settings_{store()};
    QCheckBox* unwanted_ = ui::checkBox(u"不需要", "passwordUnwanted");
    QCheckBox* wanted_ = ui::checkBox(u"需要", "passwordWanted");
    ui::TextBox* old_ = ui::TextBox::password("oldPassword");
    ui::TextBox* new_ = ui::TextBox::password("newPassword");
    ui::TextBox* again_ = ui::TextBox::password("newPasswordAgain");
    QLabel* state_ = ui::note({}, "passwordState");
    QCheckBox* defaultBackground_ = ui::checkBox(u"默认", "defaultBackground");
    ui::PhotoView* preview_ = new ui::PhotoView("backgroundPreview", {224, 126}, ui::PhotoView::Stretched);

    ui::LatestCheck* check_ = new ui::LatestCheck(this);
    // True only while old_ holds the text that the check accepted. Any edit of that box resets it,
    // and the new password boxes stay locked without it when a password is stored.
    bool oldPasswordKnown_ = false;
};

} // namespace tolvenar::app
