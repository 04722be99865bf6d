#include "overview/overview_screen.h"

#include "overview/report_view.h"

namespace tolvenar::overview {

using namespace ui;

OverviewScreen::OverviewScreen(const Context& context) : Screen(context, "qirnxszosu", u"员工信息综合报告")
{
    // Without a title bar, the card's own outline sets it off from the screen beneath.
    setWindowFlag(Qt::FramelessWindowHint);
    setLook(this, Look::Overlay);

    auto* view = new ReportView(
        context, {.fontSize = 10, .printTip = u"打印本报告", .exportTip = u"将本报告形成TXT编辑用文件"});
    setBody(Column{
        Row{heading(reportTitle), stretch,
            toolButton("close", u"退出本模块", "exit", &OverviewScreen::dismiss)},
        grow(view),
    });
    view->refresh();
    view->setFocus();
}

QSize OverviewScreen::sizeHint() const
{
    return {860, roomOnSmallDisplay.height()};
}

} // namespace tolvenar::overview
