/*
 * Declares the page for the unit's data and the main switches, with its text boxes as members so
 * that saving can read them back.
 */
#pragma once

#include "store/settings.h"
#include "ui/boxes.h"
#include "ui/panel.h"

namespace tolvenar::app {

/// The unit's data, the main window's switches and the post item.
class UseSettingsPage : public ui::Panel {
public:
    explicit UseSettingsPage(const ui::Context& context);

private:
    // Holds views, not copies: the click handlers keep them for the life of the box, so pass
    // string literals.
    struct Captions {
        QStringView on;
        QStringView off;
    };

    QCheckBox* switchBox(const char* name, Captions captions, bool isOn,
                         void (store::Settings::*write)(bool));
    void showUnit();
    void saveUnit();
    void offerPostItems(const dbf::Table& employees);
    void choosePostItem();

    // store() comes from the Panel base, which is built before the members.
    store::Settings settings_{store()};
    ui::TextBox* name_ = new ui::TextBox("unitName", dbf::maximumTextWidth);
    ui::TextBox* address_ = new ui::TextBox("unitAddress", dbf::maximumTextWidth);
    ui::TextBox* telephone_ = new ui::TextBox("unitTelephone", dbf::maximumTextWidth);
    ui::TextBox* operator_ = new ui::TextBox("operatorName", dbf::maximumTextWidth);
    ui::TextBox* introduction_ = new ui::TextBox("introduction", 120);
    ui::ChoiceBox* postItem_ = new ui::ChoiceBox("postItem");
};

} // namespace tolvenar::app
