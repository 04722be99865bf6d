#pragma once

#include "store/settings.h"
#include "ui/panel.h"

namespace tolvenar::overview {

/// A card on the main window's background that the clerk can close for now or switch off for good.
class ReminderPanel : public ui::Panel {
public:
    /// Shows the panel with what is stored now, or hides it if it has nothing to tell. A panel that is
    /// switched off is left as it is: switching it off during the run does not take away what is on show.
    void refresh();
    /// The same, except that a panel which the clerk has closed stays away.
    void catchUp();

protected:
    using Switch = void (store::Settings::*)(bool on);

    ReminderPanel(const ui::Context& context, const char* name, Switch setting);

    /// `tools` stand beside the close button.
    void setBody(QStringView title, const ui::Item& body, const ui::Item& tools = {});

private:
    virtual bool isSwitchedOn() const = 0;
    /// Returns whether the panel is to be seen.
    virtual bool load() = 0;
    void switchOff();

    Switch setting_;
    QCheckBox* noMore_;
};

} // namespace tolvenar::overview
