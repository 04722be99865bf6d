#pragma once

#include "transfer/employee_list_panel.h"
#include "transfer/employee_panel.h"
#include "ui/date_boxes.h"

namespace tolvenar::transfer {

/// Where a transfer is entered.
class RecordingPage : public ui::Panel {
public:
    RecordingPage(const ui::Context& context, TransferRegister& transfers);

    /// The page has come to the front.
    void selected();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void choose(const store::EmployeeKey& key);
    void showStanding(const Standing& standing);
    void offerPosts();
    void propose(const QString& post);
    void record();

    TransferRegister& transfers_;
    store::EmployeeKey shown_;
    /// Of the employee shown; nothing before the first choice and after each recording.
    std::optional<Standing> standing_;

    EmployeeListPanel* list_;
    EmployeePanel* employee_ = new EmployeePanel;
    ui::TextBox* currentPost_ = new ui::TextBox("currentPost", store::textItemWidth);
    ui::DatePicker* currentSince_ = new ui::DatePicker("currentSince", clock().today());
    ui::MemoBox* currentNotes_ = new ui::MemoBox("currentNotes", 4);
    QLabel* daysOnPost_ = ui::styled(ui::label({}, "Label_zgts1"), ui::Look::Accent);
    ui::ComboBox* newPost_ = (new ui::ComboBox("newPost", store::textItemWidth))->learning();
    ui::DatePicker* newSince_ = new ui::DatePicker("newSince", clock().today());
    ui::MemoBox* newNotes_ = new ui::MemoBox("newNotes", 4);
    ui::TextBox* transferNumber_ = ui::TextBox::readOnly("Text_cs1");
    QPushButton* recordButton_ = button(u"记录", "record", &RecordingPage::record);
};

} // namespace tolvenar::transfer
