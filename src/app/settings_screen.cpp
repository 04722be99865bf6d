/*
 * Builds the settings screen from a heading and three pages, and gives the focus to the first
 * page.
 */
#include "app/settings_screen.h"

#include "app/login_settings_page.h"
#include "app/print_settings_page.h"
#include "app/use_settings_page.h"

namespace tolvenar::app {

using namespace ui;

SettingsScreen::SettingsScreen(const Context& context) : Screen(context, "gxhshezhi", u"个性化设置")
{
    auto* firstPage = new UseSettingsPage(context);
    setBody(Column{
        heading(u"本软件个性化设置"),
        pages("pages",
              {
                  {u"使用设置", firstPage},
                  {u"登录设置", new LoginSettingsPage(context)},
                  {u"打印设置", new PrintSettingsPage(context)},
              }),
    });
    expireWithLayout();
    // UseSettingsPage hands the focus on to its box for the unit name, its focus proxy.
    firstPage->setFocus();
}

} // namespace tolvenar::app
