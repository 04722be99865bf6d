#include "items/change_items_screen.h"

#include "items/delete_item_page.h"
#include "items/rename_item_page.h"

namespace tolvenar::items {

using namespace ui;

ChangeItemsScreen::ChangeItemsScreen(const Context& context)
    : Screen(context, "ygzdxmxc", u"员工项目修改删除")
{
    const std::array<ItemChoicePage*, 2> both{new RenameItemPage(context), new DeleteItemPage(context)};
    QTabWidget* frame = pages("pages", {{u"项目名称修改", both[0]}, {u"员工项目删除", both[1]}});
    setBody(Column{heading(u"员工项目修改删除"), frame});
    setPreferredSize(700, 500);
    both[0]->setFocus();
    on(frame, &QTabWidget::currentChanged, [both](int page) { both.at(page)->enter(); });
}

} // namespace tolvenar::items
