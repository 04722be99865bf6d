/*
 * Lets the clerk set or drop the login password and pick the background picture, all stored
 * through Settings. The ticked choice, the stored password and the result of the old-password
 * check together decide which boxes take input; showPasswordState() derives this, so handlers call
 * it after changing one of them. The old password is checked in the background, and its answer
 * opens the boxes for the new one.
 */
#include "app/login_settings_page.h"

#include "core/errors.h"

#include <QFileInfo>

namespace tolvenar::app {

using namespace std::chrono_literals;
using namespace ui;

LoginSettingsPage::LoginSettingsPage(const Context& context) : Panel(context)
{
    QPushButton* save =
        styled(button(u"确定", "savePassword", &LoginSettingsPage::savePassword), Look::Primary);
    setBody(Column{
        Form{
            {u"登录是否需要密码：", Row{unwanted_, gap(spacing), wanted_, stretch}},
            {u"请输入新登录密码：", new_},
            {u"再一次输入新密码：", again_},
            {u"原 登 录 密 码：", old_},
        },
        Row{grow(state_), save},
        separator(),
        section(u"设置登录背景图"),
        Row{preview_, gap(spacing),
            Column{button(u"选择背景图片", "chooseBackground", &LoginSettingsPage::chooseBackground),
                   defaultBackground_, stretch},
            stretch},
        stretch,
    });
    // Qt emits clicked for the clerk's clicks but not for setChecked, so the handlers can move the
    // boxes without setting each other off.
    on(unwanted_, &QCheckBox::clicked, &LoginSettingsPage::dropPassword);
    on(wanted_, &QCheckBox::clicked, &LoginSettingsPage::askForPassword);
    on(old_, &QLineEdit::textChanged, &LoginSettingsPage::checkOldPassword);
    on(check_, &LatestCheck::answered, &LoginSettingsPage::oldPasswordChecked);
    // The old password comes first, though it stands last: it opens the other two.
    QWidget* const order[] = {unwanted_, wanted_, old_, new_, again_, save};
    for (size_t next = 1; next < std::size(order); ++next)
        setTabOrder(order[next - 1], order[next]);
    on(again_, &TextBox::left, &LoginSettingsPage::entriesAgree);
    on(defaultBackground_, &QCheckBox::clicked, &LoginSettingsPage::useDefaultBackground);

    // Neither choice is ticked yet, so all three password boxes start locked.
    showPasswordState();
    preview_->setPicture(settings_.background());
}

void LoginSettingsPage::dropPassword(bool ticked)
{
    if (!ticked)
        return;
    // The boxes move only once the disk has taken the change.
    unwanted_->setChecked(false);
    settings_.clearPassword();
    unwanted_->setChecked(true);
    wanted_->setChecked(false);
    showPasswordState();
}

void LoginSettingsPage::askForPassword(bool ticked)
{
    if (ticked)
        unwanted_->setChecked(false);
    // Clearing a filled box emits textChanged, and checkOldPassword() then forgets the earlier
    // answer.
    old_->clear();
    showPasswordState();
    if (ticked)
        (settings_.hasPassword() ? old_ : new_)->setFocus();
}

// The check is slow by design, so it runs beside the typing, on a copy of the stored form, and only for
// what the box holds now.
void LoginSettingsPage::checkOldPassword()
{
    // An answer holds only for the text it was given for, so each edit locks the new boxes until
    // the next one arrives.
    oldPasswordKnown_ = false;
    showPasswordState();
    if (old_->value().isEmpty())
        check_->stop();
    else
        check_->start(settings_.passwordCheck(), old_->text());
}

void LoginSettingsPage::oldPasswordChecked()
{
    oldPasswordKnown_ = check_->answer();
    showPasswordState();
}

// Runs when the clerk leaves the second box and again before saving, because the first box can
// still change in between.
bool LoginSettingsPage::entriesAgree()
{
    const bool agree = new_->value() == again_->value();
    if (!agree)
        desk().flash(u"您两次输入的密码不一致！"_s, 2s);
    return agree;
}

// Stores a new password only. Dropping one has already taken effect at the tick in dropPassword(),
// so with that box ticked the new boxes are locked and this ends with the notice that nothing was
// set.
void LoginSettingsPage::savePassword()
{
    if (!desk().confirm(Title::Gentle, u"您确定将以上设置保存到系统中吗？"_s) ||
        !(wanted_->isChecked() || unwanted_->isChecked()))
        return;
    // What is left in a locked box is no entry: the old password may never have been given.
    if (new_->isReadOnly() || new_->value().isEmpty()) {
        desk().inform(Title::Gentle, u"您没有进行登录密码设置！"_s);
        return;
    }
    if (!entriesAgree())
        return;

    // Storing comes before clearing: if it throws, the entries are still there for another try.
    settings_.setPassword(new_->value());
    for (TextBox* box : {old_, new_, again_})
        box->clear();
    wanted_->setChecked(false);
    showPasswordState();
    desk().inform(
        Title::Gentle,
        u"登录密码设置完成！\n再次进入本系统后，将显示登录窗口！\n特别提示：请一定要记住本次设置的登录密码！"_s);
}

void LoginSettingsPage::showPasswordState()
{
    const bool present = settings_.hasPassword();
    // For a first password, ticking is enough to open the new boxes. With one already stored, only
    // the old box opens at first, and the new ones follow once oldPasswordKnown_ is true.
    const bool mayChange = wanted_->isChecked() && (!present || oldPasswordKnown_);
    old_->setReadOnly(!(wanted_->isChecked() && present));
    new_->setReadOnly(!mayChange);
    again_->setReadOnly(!mayChange);
    state_->setText(present ? u"说明：当前登录【需要】密码"_s : u"说明：当前登录【不需要】密码"_s);
}

void LoginSettingsPage::chooseBackground()
{
    const QString path = desk().chooseFile(
        {u"选择背景图片"_s, u"背景图片名称："_s, u"添加"_s, u"图片文件 (*.jpg *.jpeg *.gif *.bmp *.png)"_s});
    // An empty path means that no file was chosen, so the stored background stays.
    if (path.isEmpty()) {
        desk().exclaim(Title::Gentle, u"您没有设置背景图片，背景图片保持不变！"_s);
        return;
    }
    settings_.setBackground(path);
    preview_->setPicture(path);
    defaultBackground_->setChecked(false);
    desk().exclaim(Title::Gentle, u"背景图片设置完毕！"_s);
}

void LoginSettingsPage::useDefaultBackground(bool ticked)
{
    if (!ticked)
        return;
    // The tick is taken back first and returns only after the setting is stored, so a missing
    // default picture leaves the box unticked.
    defaultBackground_->setChecked(false);
    if (!QFileInfo::exists(store().path(store::media::defaultBackground)))
        throw Refusal(u"默认的背景图片已不存在！\n请选择其他图片作为背景图片！"_s);
    settings_.setBackground(store::media::defaultBackground);
    defaultBackground_->setChecked(true);
    preview_->setPicture(settings_.background());
}

} // namespace tolvenar::app
