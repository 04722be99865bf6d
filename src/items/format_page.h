#pragma once

#include "ui/overlays.h"
#include "ui/panel.h"

namespace tolvenar::items {

/// Formats the database, once the clerk has armed the button.
class FormatPage : public ui::Panel {
    Q_OBJECT

public:
    FormatPage(const ui::Context& context, ui::ProgressPanel* progress);

signals:
    void formatted();

private:
    void arm(bool armed);
    void format();

    ui::ProgressPanel* progress_;
    QCheckBox* armed_ = ui::checkBox({}, "armed");
    QPushButton* format_;
};

} // namespace tolvenar::items
