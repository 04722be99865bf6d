/*
 * Declares the page of archived employees, which works on a copy of the archive table that refill
 * renews.
 */
#pragma once

#include "ui/boxes.h"
#include "ui/list_view.h"
#include "ui/panel.h"

namespace tolvenar::records {

/// The deleted employees, to purge or to restore.
class ArchivePage : public ui::Panel {
public:
    explicit ArchivePage(const ui::Context& context);

    // Rereads the archive from the store and updates the list, the count and the details.
    void refill();

private:
    void showChosen();
    // Requires a chosen line.
    store::EmployeeKey chosenKey() const;
    void purgeChosen();
    void restoreChosen();

    ui::ListView* list_ = new ui::ListView("archive", {u"员工编号"_s, u"姓名"_s});
    QLabel* count_ = ui::label({}, "count");
    QRadioButton* oldestFirst_ = ui::radioButton(u"从早到晚", "oldestFirst");
    QRadioButton* newestFirst_ = ui::radioButton(u"从晚到早", "newestFirst");
    std::vector<ui::TextBox*> boxes_; ///< by the archive's column
    QPushButton* purge_ = button(u"彻底删除", "purge", &ArchivePage::purgeChosen);
    QPushButton* restore_ = button(u"恢复到系统中", "restore", &ArchivePage::restoreChosen);
    dbf::Table archive_;
    // Row numbers of `archive_` in the order of the list, valid only for that copy.
    dbf::Rows rows_;
};

} // namespace tolvenar::records
