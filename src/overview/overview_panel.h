#pragma once

#include "overview/reminder_panel.h"

namespace tolvenar::overview {

class ReportView;

/// `Cont_gsts1`: the report in the main window.
class OverviewPanel : public ReminderPanel {
public:
    explicit OverviewPanel(const ui::Context& context);

private:
    bool isSwitchedOn() const override;
    bool load() override;

    ReportView* view_;
};

} // namespace tolvenar::overview
