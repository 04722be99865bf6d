/*
 * Shows four fixed items straight from a table row, while the caller supplies the post, which can
 * thus be replaced alone through showPost().
 */
#include "transfer/employee_panel.h"

#include "store/items.h"
#include "ui/layouts.h"

namespace tolvenar::transfer {

using namespace ui;

EmployeePanel::EmployeePanel()
{
    setObjectName("employee");
    fill(this, Form(3, {
                           {u"员工编号：", number_},
                           {u"姓   名：", name_},
                           {u"性别：", sex_},
                           {u"员工类别：", category_},
                           {postLabel_, post_, 2},
                       }));
}

void EmployeePanel::showEmployee(const dbf::Table& table, int row, const QString& post)
{
    number_->setValue(table.text(row, store::NumberColumn));
    name_->setValue(table.text(row, store::NameColumn));
    sex_->setValue(table.text(row, store::SexColumn));
    category_->setValue(table.text(row, store::CategoryColumn));
    showPost(post);
}

void EmployeePanel::clear()
{
    // The caption set by setPostItem() stays, since it names the item and not the employee.
    for (TextBox* box : {number_, name_, sex_, category_, post_})
        box->clear();
}

} // namespace tolvenar::transfer
