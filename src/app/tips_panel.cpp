/*
 * Shows a card with three buttons that open the screens for a first run, in order, and a button
 * that hides the card.
 */
#include "app/tips_panel.h"

#include "app/screens.h"

namespace tolvenar::app {

using namespace ui;

TipsPanel::TipsPanel(const Context& context) : Panel(context, "tips")
{
    const auto step = [this](QStringView text, const char* screen) {
        // The click comes after the constructor has returned, so the handler asks the panel for
        // its context instead of holding the parameter.
        const auto open = [this, screen] { openScreen(this->context(), QString::fromUtf8(screen)); };
        return withToolTip(button(text, screen, open), u"单击运行该模块");
    };

    setLook(this, Look::Card);
    setBody(
        Column{
            Row{heading(u"起始操作小提示"),
                styled(label(u"谢谢您选择并使用本《TolvenarV3.1》。本提示帮您顺利使用本系统。"), Look::Note),
                stretch, toolButton("close", u"关闭本操作提示", "closeTips", [this] { hide(); })},
            Row{u"第一步：", step(u"添加员工项目", "ygxmzdxz"), stretch, u"第二步：",
                step(u"添加员工", "zhuijiaxs"), stretch, u"第三步：",
                step(u"浏览及打印员工档案表", "xianshixs")},
        },
        cardMargin);
}

} // namespace tolvenar::app
