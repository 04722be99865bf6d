/*
 * Puts the record sort, the item order and the format on three pages of one screen. The last two
 * share a progress panel, which is therefore made before them, and a finished format closes the
 * whole screen.
 */
#include "items/tidy_screen.h"

#include "items/format_page.h"
#include "items/item_order_page.h"
#include "items/record_order_page.h"

namespace tolvenar::items {

using namespace ui;

TidyScreen::TidyScreen(const Context& context) : Screen(context, "ygsjkzlcx", u"数据库整理")
{
    auto* progress = new ProgressPanel(this);
    auto* formatPage = new FormatPage(context, progress);
    setBody(Column{
        heading(u"数据库整理"),
        pages("pages",
              {
                  {u"员工资料顺序整理", new RecordOrderPage(context)},
                  {u"员工档案项目顺序整理", new ItemOrderPage(context, progress)},
                  {u"数据库格式化", formatPage},
              }),
    });
    setPreferredSize(740, 540);
    on(formatPage, &FormatPage::formatted, [this] { dismiss(); });
}

} // namespace tolvenar::items
