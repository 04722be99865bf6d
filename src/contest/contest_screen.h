#pragma once

#include "contest/contest.h"
#include "ui/overlays.h"
#include "ui/screen.h"

namespace tolvenar::sheet {
class Workbook;
}

namespace tolvenar::contest {

class SetupPanel;

/// `竞赛记分`: sets a contest up, then scores it until the window closes.
class ContestScreen : public ui::Screen {
public:
    explicit ContestScreen(const ui::Context& context);

private:
    void start(const Contest& contest);
    void offerWorkbook(const QString& question, const ContestKey& key, const sheet::Workbook& workbook);

    SetupPanel* setup_ = nullptr;
    ui::ProgressPanel* wait_ = new ui::ProgressPanel(this, ui::ProgressPanel::TextOnly);
};

} // namespace tolvenar::contest
