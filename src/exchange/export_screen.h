#pragma once

#include "ui/boxes.h"
#include "ui/overlays.h"
#include "ui/screen.h"

namespace tolvenar::exchange {

/// `daochuwj`: copies the data and the photos into an exchange folder.
class ExportScreen : public ui::Screen {
public:
    explicit ExportScreen(const ui::Context& context);

private:
    void chooseFolder();
    void start();

    ui::TextBox* folder_ = ui::TextBox::readOnly("folder");
    ui::TextBox* photoFolder_ = ui::TextBox::readOnly("photoFolder");
    QPushButton* start_ = button(u"开始导出", "start", &ExportScreen::start);
    ui::ProgressPanel* progress_ = new ui::ProgressPanel(this, ui::ProgressPanel::WithBar, "Cont_jdt1");
};

} // namespace tolvenar::exchange
