#pragma once

#include "ui/boxes.h"
#include "ui/overlays.h"
#include "ui/screen.h"

namespace tolvenar::exchange {

/// `daoruwj`: takes in the employees and then the photos of an exchange folder.
class ImportScreen : public ui::Screen {
public:
    explicit ImportScreen(const ui::Context& context);

private:
    void chooseDataFolder();
    void choosePhotoFolder();
    void start();
    void takeEmployees();
    void takePhotos();

    ui::TextBox* dataFolder_ = ui::TextBox::readOnly("dataFolder");
    ui::TextBox* photoFolder_ = ui::TextBox::readOnly("photoFolder");
    QPushButton* start_ = button(u"开始导入", "start", &ImportScreen::start);
    ui::ProgressPanel* progress_ = new ui::ProgressPanel(this, ui::ProgressPanel::WithBar, "Cont_jdt1");
};

} // namespace tolvenar::exchange
