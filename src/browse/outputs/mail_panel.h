#pragma once

#include "ui/boxes.h"
#include "ui/panel.h"

namespace tolvenar::browse {

class BrowseFrame;

/// Hands what a browse screen shows to the mail program, as a text on the clipboard and in a file.
class MailPanel : public ui::Panel {
public:
    /// `allRecords` gives the text of the whole selection.
    MailPanel(const ui::Context& context, BrowseFrame& frame, std::function<Bytes()> allRecords);

    /// Readies the boxes for a mail about the employee shown.
    void prepare();

private:
    void remember(bool ticked);
    void sendPage();
    void sendAll();
    void requireRecipient();
    void openMail(const QString& textPath);

    BrowseFrame& frame_;
    std::function<Bytes()> allRecords_;
    ui::TextBox* recipient_;
    ui::TextBox* subject_ = new ui::TextBox("subject");
    QCheckBox* remember_ = ui::checkBox(u"记住", "remember");
};

inline const QString mailQuestion = u"您确定将浏览到的员工的信息以文本格式发送邮件吗？"_s;

} // namespace tolvenar::browse
