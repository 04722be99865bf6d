#include "items/delete_item_page.h"

#include "items/item_changes.h"

namespace tolvenar::items {

using namespace ui;

DeleteItemPage::DeleteItemPage(const Context& context)
    : ItemChoicePage(context, "delete", u"删除", Look::Danger)
{
    build(u"员工项目修改", Column{u"您删除的员工资料项目是：", chosenBox()},
          u"2、在删除员工资料项目时，会造成员工资料项目数据资料丢失，请慎重操作该模块。");
}

void DeleteItemPage::act(const QString& item)
{
    if (!desk().confirmLoss(Title::Sincere,
                            u"您确定想删除名称为【%1】的员工资料项目吗？\n"
                            "特别提示：员工资料项目一旦删除，不仅不能恢复，"
                            "而且会造成【%1】项目所有员工的资料丢失，请慎重操作！"_s.arg(item)))
        return;
    deleteItem(store(), item);
    desk().inform(Title::Gentle, u"名称为【%1】的员工资料项目已经从系统中删除！"_s.arg(item));
}

} // namespace tolvenar::items
