#pragma once

#include "store/settings.h"
#include "ui/panel.h"

namespace tolvenar::app {

/// The layout of the per-record print, and whether it offers the second sheet. A layout box has its
/// code as object name.
class PrintSettingsPage : public ui::Panel {
public:
    explicit PrintSettingsPage(const ui::Context& context);

private:
    ui::Item layoutBoxes(store::Paper paper);
    void chooseLayout(store::LayoutCode code, QCheckBox* clicked);
    void showSecondSheet();

    store::Settings settings_{store()};
    std::vector<std::pair<store::LayoutCode, QCheckBox*>> layouts_;
    QCheckBox* noSecondSheet_ = ui::checkBox({}, "noSecondSheet");
};

} // namespace tolvenar::app
