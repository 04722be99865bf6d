#pragma once

#include "dbf/table.h"
#include "ui/boxes.h"
#include "ui/controls.h"

namespace tolvenar::transfer {

/// Who a page is about, read-only.
class EmployeePanel : public QWidget {
public:
    EmployeePanel();

    void setPostItem(const QString& name) { postLabel_->setText(name + u'：'); }
    /// From a row of any table that begins with the fixed items.
    void showEmployee(const dbf::Table& table, int row, const QString& post);
    void showPost(const QString& post) { post_->setValue(post); }
    void clear();

private:
    ui::TextBox* number_ = ui::TextBox::readOnly("number");
    ui::TextBox* name_ = ui::TextBox::readOnly("name");
    ui::TextBox* sex_ = ui::TextBox::readOnly("sex");
    ui::TextBox* category_ = ui::TextBox::readOnly("category");
    QLabel* postLabel_ = new ui::Caption(u"工作岗位：", "postLabel");
    ui::TextBox* post_ = ui::TextBox::readOnly("post");
};

} // namespace tolvenar::transfer
