/*
 * Shows the live report in a reminder panel: while the setting is on, the base class calls load(),
 * which refreshes the view and always returns true, so the panel never hides for want of content.
 */
#include "overview/overview_panel.h"

#include "overview/report_view.h"

namespace tolvenar::overview {

OverviewPanel::OverviewPanel(const ui::Context& context)
    : ReminderPanel(context, "Cont_gsts1", &store::Settings::setOverviewPanel),
      view_(new ReportView(context, {.fontSize = 12,
                                     .printTip = u"打印本提示",
                                     .exportTip = u"将本提示形成TXT编辑用文件",
                                     .isLive = true}))
{
    setBody(u"人力资源情况概述提示", view_);
}

bool OverviewPanel::isSwitchedOn() const
{
    return store::Settings(store()).gs_sfxs1();
}

bool OverviewPanel::load()
{
    view_->refresh();
    return true;
}

} // namespace tolvenar::overview
