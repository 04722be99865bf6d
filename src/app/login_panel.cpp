#include "app/login_panel.h"

#include "store/settings.h"

#include <QApplication>
#include <QScopeGuard>

namespace tolvenar::app {

using namespace ui;

LoginPanel::LoginPanel(const Context& context) : Panel(context, "Cont_dl")
{
    setLook(this, Look::Card);
    password_->setMinimumWidth(260);
    setBody(
        Column{
            aligned(emblem(56), Qt::AlignCenter),
            aligned(heading(u"Tolvenar"), Qt::AlignCenter),
            gap(spacing),
            u"请输入登录密码：",
            password_,
            styled(button(u"确定", "logIn", &LoginPanel::logIn), Look::Primary),
        },
        2 * screenMargin);
    on(password_, &QLineEdit::returnPressed, &LoginPanel::logIn);
    setFocusProxy(password_);
}

void LoginPanel::logIn()
{
    constexpr int wrongPasswordsAllowed = 6;
    if (dl_js > wrongPasswordsAllowed) {
        desk().inform(Title::Sincere, u"对不起，您不是本系统的登录用户！\n【确定】后系统将退出！"_s);
        desk().quit();
        return;
    }

    const bool accepted = [&] {
        // The check takes a third of a second or so by design, so that a copied settings file cannot be tried
        // fast. It keeps the event loop waiting, so that keys typed ahead, such as those for the menu bar,
        // come in their order once it is done.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        return store::Settings(store()).checkPassword(password_->value());
    }();
    password_->clear();
    if (accepted) {
        emit loggedIn();
        return;
    }
    ++dl_js;
    desk().inform(Title::Sincere, u"您输入的登录密码错误！\n请重新输入登录密码！"_s);
    password_->setFocus();
}

} // namespace tolvenar::app
