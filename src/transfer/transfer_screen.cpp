#include "transfer/transfer_screen.h"

#include "transfer/browse_page.h"
#include "transfer/recording_page.h"

namespace tolvenar::transfer {

using namespace ui;

TransferScreen::TransferScreen(const Context& context) : Screen(context, "yglgjilu", u"员工调岗管理")
{
    auto* recording = new RecordingPage(context, transfers_);
    auto* browsing = new BrowsePage(context, transfers_, *new ProgressPanel(this));
    QTabWidget* frame = pages("pages", {{u"员工调岗记录", recording}, {u"员工调岗情况浏览", browsing}});
    setBody(Column{heading(u"员工调岗管理"), grow(frame)});
    setPreferredSize(1100, 560);

    on(frame, &QTabWidget::currentChanged, [=](int page) {
        if (page == 0)
            recording->selected();
        else
            browsing->selected();
    });
    expireWithLayout();
}

} // namespace tolvenar::transfer
