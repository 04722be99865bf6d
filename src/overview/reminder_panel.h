#pragma once

#include "store/settings.h"
#include "ui/panel.h"

namespace tolvenar::overview {

/// A card on the main window's background that the clerk can close for now or switch off for good.
class ReminderPanel : public ui::Panel {
protected:
    using Switch = void (store::Settings::*)(bool on);

    ReminderPanel(const ui::Context& context, const char* name, Switch setting);

    /// `tools` stand beside the close button.
    void setBody(QStringView title, const ui::Item& body, const ui::Item& tools = {});

private:
    void switchOff();

    Switch setting_;
    QCheckBox* noMore_;
};

} // namespace tolvenar::overview
