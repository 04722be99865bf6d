/*
 * Builds a small screen of fixed texts: a heading with the emblem, and a card with the maker, the
 * manual, where to send feedback and the version date.
 */
#include "app/contact_screen.h"

#include "app/version.h"

namespace tolvenar::app {

using namespace ui;

ContactScreen::ContactScreen(const Context& context) : Screen(context, "lianxiwm", u"联系我们")
{
    setBody(Column{
        Row{emblem(32), heading(u"联系我们"), stretch},
        card(Form{
            {u"制作：", label(maker)},
            {u"使用说明：", u"请阅读随本系统提供的 README.md"},
            {u"问题与建议：", u"请按 README.md 中的说明向本项目反馈"},
            {u"版本日期：", label(versionMonth)},
        }),
    });
    setPreferredSize(460, 0);
}

} // namespace tolvenar::app
