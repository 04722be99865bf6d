/*
 * Lets a panel come up only when its setting is on and load() finds something to show. It starts
 * hidden; refresh() may bring it up, while catchUp(), run on each layoutChanged of the store,
 * updates only a panel that is still open.
 */
#include "overview/reminder_panel.h"

namespace tolvenar::overview {

using namespace ui;

ReminderPanel::ReminderPanel(const Context& context, const char* name, Switch setting)
    : Panel(context, name), setting_(setting),
      noMore_(withToolTip(checkBox(u"当前不再提示", "noMore"),
                          u"选择后，就不再显示本模块。如果再需要显示本窗口，请再【个性化设置】中设置。"))
{
    setLook(this, Look::Card);
    // setChecked() does not emit clicked, so the reset in switchOff() does not call that method
    // again.
    on(noMore_, &QCheckBox::clicked, &ReminderPanel::switchOff);
    on(&store(), &store::Store::layoutChanged, &ReminderPanel::catchUp);
    hide();
}

void ReminderPanel::refresh()
{
    if (isSwitchedOn())
        setVisible(load());
}

void ReminderPanel::catchUp()
{
    if (!isHidden())
        refresh();
}

void ReminderPanel::setBody(QStringView title, const Item& body, const Item& tools)
{
    QToolButton* close = toolButton("close", u"确定后本模块将退出", "close", &ReminderPanel::hide);
    Panel::setBody(Column{Row{heading(title), stretch, noMore_, tools, close}, grow(body)}, cardMargin);
}

void ReminderPanel::switchOff()
{
    // The panel is only ever seen while it is on, also when the disk refuses the change.
    noMore_->setChecked(false);
    (store::Settings(store()).*setting_)(false);
    hide();
}

} // namespace tolvenar::overview
