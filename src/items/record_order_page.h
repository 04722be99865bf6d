/*
 * Holds the choices for the sort on one side and a list of the records on the other, with a title
 * that tells whether the order shown is the current or the newly sorted one.
 */
#pragma once

#include "ui/boxes.h"
#include "ui/list_view.h"
#include "ui/panel.h"

namespace tolvenar::items {

/// Re-sorts the records by one item.
class RecordOrderPage : public ui::Panel {
public:
    explicit RecordOrderPage(const ui::Context& context);

private:
    // Refills both the item choices and the record list, since a layout change can affect either.
    void catchUp();
    void showRecords(const QString& title);
    QString sortItem() const;
    void sort();

    QRadioButton* byNumber_ = ui::radioButton(u"按员工编号", "byNumber");
    QRadioButton* byName_ = ui::radioButton(u"按员工姓名", "byName");
    QRadioButton* byCategory_ = ui::radioButton(u"按员工类别", "byCategory");
    QRadioButton* byOther_ = ui::radioButton(u"按其他项目", "byOther");
    ui::ChoiceBox* otherItem_ = new ui::ChoiceBox("otherItem");
    // Clicking one of these two boxes clears the other.
    QCheckBox* ascending_ = ui::checkBox(u"升序", "ascending");
    QCheckBox* descending_ = ui::checkBox(u"降序", "descending");
    QLabel* title_ = ui::section({}, "recordsTitle");
    ui::ListView* records_ = new ui::ListView("records", {u"员工编号"_s, u"姓名"_s});
};

} // namespace tolvenar::items
