/*
 * Lets the clerk name a recipient and subject, then opens a mail for either the page shown or the
 * whole selection. Both ways confirm first, then check the recipient, then publish the text
 * through the frame, and finally pass the resulting path to the mail link. Remembering a recipient
 * is a separate step, run by the tick box.
 */
#include "browse/outputs/mail_panel.h"

#include "browse/browse_frame.h"
#include "browse/outputs/mail.h"
#include "core/errors.h"

namespace tolvenar::browse {

using namespace ui;

MailPanel::MailPanel(const Context& context, BrowseFrame& frame, std::function<Bytes()> allRecords)
    : Panel(context), frame_(frame), allRecords_(std::move(allRecords)),
      recipient_(new TextBox("recipient", recipientWidth))
{
    recipient_->setMinimumWidth(320);
    subject_->setMaxLength(200);
    setBody(Column{
        Form{{u"收件人名称：", Row{grow(recipient_), withToolTip(remember_, u"记住收件人名称")}},
             {u"主  题：", subject_}},
        gap(spacing / 2),
        Row{stretch,
            withToolTip(styled(button(u"发送本页面内容", "sendPage", &MailPanel::sendPage), Look::Primary),
                        u"只是发送本页面显示的内容"),
            withToolTip(button(u"发送全部浏览到的内容", "sendAll", &MailPanel::sendAll),
                        u"发送本次浏览到的所有资料")},
    });
    setFocusProxy(recipient_);

    // QCheckBox emits clicked for the clerk's clicks but not for setChecked(), so prepare() and
    // remember() can set the box without running this step again.
    on(remember_, &QCheckBox::clicked, &MailPanel::remember);
    on(&frame, &BrowseFrame::blanked, [this] {
        recipient_->clear();
        subject_->clear();
    });
}

void MailPanel::prepare()
{
    // Recipients that cannot be read are told of, and must not keep the clerk from typing one.
    attempt(desk(), [this] {
        // With nothing remembered yet, the box keeps what it held.
        if (const std::optional<QString> recipient = lastRememberedRecipient(store()))
            recipient_->setValue(*recipient);
    });
    subject_->setValue(
        u"【%1】基本资料"_s.arg(frame_.selection().employees.text(frame_.shownRow(), store::NameColumn)));
    remember_->setChecked(false);
}

void MailPanel::remember(bool ticked)
{
    if (!ticked)
        return;
    // The box takes its state from the result of attempt(), not from the click, so a refused
    // recipient does not stay ticked.
    remember_->setChecked(attempt(desk(), [this] {
        if (!recipient_->value().contains(u'@'))
            throw Refusal(u"收件人名称不能为空，或收件人格式不正确！"_s, Title::Special, Icon::Information);
        rememberRecipient(store(), recipient_->value());
    }));
}

void MailPanel::sendPage()
{
    if (!desk().confirm(Title::Gentle, mailQuestion))
        return;
    requireRecipient();
    openMail(frame_.xsbjwj1());
}

void MailPanel::sendAll()
{
    if (!desk().confirm(Title::Gentle, u"您确定将浏览到的【全部】员工的信息以文本格式发送邮件吗？"_s))
        return;
    // Checked before allRecords_ runs, because that goes through every selected employee and its
    // text replaces what was published.
    requireRecipient();
    openMail(frame_.publishText(allRecords_()));
}

void MailPanel::requireRecipient()
{
    if (recipient_->value().contains(u'@'))
        return;
    // Called before the throw, which leaves the sending step before any text is published.
    recipient_->revisit();
    throw Refusal(recipient_->value().isEmpty()
                      ? u"没有收件人，不能发送！"_s
                      : u"收件人名称格式不正确，不能发送！\n请填写正确的收件人名称，才能发送！"_s,
                  Title::Special, Icon::Information);
}

void MailPanel::openMail(const QString& textPath)
{
    desk().openLink(mailLink(recipient_->value(), subject_->value(), textPath));
}

} // namespace tolvenar::browse
