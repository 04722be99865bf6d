#pragma once

#include "overview/reminder_panel.h"

namespace tolvenar::overview {

class ReportView;

/// `Cont_gsts1`: the report in the main window.
class OverviewPanel : public ReminderPanel {
public:
    explicit OverviewPanel(const ui::Context& context);

    /// Shows the panel with the current report. While it is switched off, nothing changes.
    void refresh();

private:
    ReportView* view_;
};

} // namespace tolvenar::overview
