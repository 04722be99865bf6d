/*
 * Renames the item chosen on the base page. choiceChanged() empties the name box and unlocks it
 * only while there is an item; act() checks the new name, asks the clerk and then renames.
 */
#include "items/rename_item_page.h"

#include "core/errors.h"
#include "items/item_changes.h"

namespace tolvenar::items {

using namespace ui;

RenameItemPage::RenameItemPage(const Context& context)
    : ItemChoicePage(context, "rename", u"修改", Look::Primary)
{
    newName_->setReadOnly(true);
    build(u"员工项目名称修改",
          Column{u"您想修改的员工资料项目名称是：", chosenBox(), u"请输入您想修改为的项目名称：", newName_},
          u"2、在修改员工资料项目名称时，请关闭系统正在运行的所有模块，避免系统出错。");
}

void RenameItemPage::act(const QString& item)
{
    const QString newName = newName_->value();
    try {
        // Checked ahead of the question, so that the clerk is not asked to confirm a name that GBK
        // cannot hold.
        gbk::requireEncodable(renamedTexts(newName));
    } catch (const Refusal&) {
        newName_->revisit();
        throw;
    }
    if (!desk().confirm(Title::Sincere,
                        u"您确定想将名称为【%1】的员工项目修改为【%2】名称吗？"_s.arg(item, newName)))
        return;
    QString stored;
    try {
        // The name as stored is kept for the closing message, which quotes it in place of the
        // typed one.
        stored = renameItem(store(), item, newName);
    } catch (const Refusal&) {
        newName_->revisit();
        throw;
    }
    desk().inform(Title::Gentle, u"名称为【%1】的项目已经修改为【%2】！"_s.arg(item, stored));
}

void RenameItemPage::choiceChanged(bool hasItem)
{
    newName_->setValue({});
    newName_->setReadOnly(!hasItem);
}

} // namespace tolvenar::items
