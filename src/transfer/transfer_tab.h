#pragma once

#include "transfer/post_history.h"
#include "ui/boxes.h"
#include "ui/controls.h"

namespace tolvenar::transfer {

/// One transfer on the browse page: read-only until it is being corrected.
class TransferTab : public QWidget {
public:
    TransferTab();

    void setPostItem(const QString& name) { postLabel_->setText(name + u'：'); }
    void showPosting(const Posting& posting);
    void showDays(const QString& text) { daysOnPost_->setText(text); }
    void setEditable(bool editable);

    /// Refuses a date that is none, and puts the cursor there.
    Posting posting();

private:
    QLabel* postLabel_ = new ui::Caption(u"工作岗位：");
    ui::TextBox* post_ = new ui::TextBox("post", store::textItemWidth);
    ui::TextBox* since_ = new ui::TextBox("since");
    QDate shownSince_;
    ui::MemoBox* notes_ = new ui::MemoBox("notes", 4);
    QLabel* daysOnPost_ = ui::styled(ui::label({}, "Label_zgts1"), ui::Look::Accent);
};

} // namespace tolvenar::transfer
