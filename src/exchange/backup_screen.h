/*
 * Declares the screen's two folder boxes and the one progress panel that saving and restoring
 * share.
 */
#pragma once

#include "ui/boxes.h"
#include "ui/overlays.h"
#include "ui/screen.h"

namespace tolvenar::exchange {

/// `qirnsjbc`: saves the data folder, and restores it.
class BackupScreen : public ui::Screen {
public:
    explicit BackupScreen(const ui::Context& context);

private:
    void chooseSaveFolder();
    void chooseRestoreFolder();
    void save();
    void restore();

    ui::TextBox* saveFolder_ = new ui::TextBox("saveFolder");
    // Read only, so its value comes from chooseRestoreFolder() and not from typing.
    ui::TextBox* restoreFolder_ = ui::TextBox::readOnly("restoreFolder");
    ui::ProgressPanel* progress_ = new ui::ProgressPanel(this);
};

} // namespace tolvenar::exchange
