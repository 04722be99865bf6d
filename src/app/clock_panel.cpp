/*
 * Shows the time it is handed and keeps itself in place on its parent without a layout. Every
 * change of text, parent size or position ends in place(), which works out the spot anew.
 */
#include "app/clock_panel.h"

#include "core/dates.h"
#include "ui/controls.h"
#include "ui/layouts.h"

#include <QMouseEvent>

namespace tolvenar::app {

using namespace ui;

ClockPanel::ClockPanel(QWidget* parent)
    : QFrame(parent), time_(styled(label({}, "time"), Look::Figure)),
      date_(styled(label({}, "date"), Look::Note)), weekday_(styled(label({}, "weekday"), Look::Note))
{
    setObjectName("clock");
    setLook(this, Look::Card);
    setToolTip(u"双击关闭本日历"_s);
    fill(this, Column{aligned(time_, Qt::AlignCenter), Row{date_, stretch, weekday_}}, cardMargin);
    layout()->setSpacing(0);
    parent->installEventFilter(this);
}

void ClockPanel::showTime(const QDateTime& now)
{
    constexpr QStringView weekdays = u"一二三四五六日";
    time_->setText(now.toString(u"HH:mm:ss"));
    date_->setText(dateText(now.date()));
    // Qt counts Monday as 1 and Sunday as 7, so Wednesday, 3, takes index 2, "三".
    weekday_->setText(u"星期"_s + weekdays[now.date().dayOfWeek() - 1]);
    place();
}

bool ClockPanel::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        place();
    // False lets the parent still handle its own resize.
    return false;
}

void ClockPanel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::MiddleButton)
        return;
    centred_ = !centred_;
    raise();
    place();
}

// Qt sends this event instead of the second press, so quick middle clicks would otherwise move the
// panel only every other time.
void ClockPanel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        hide();
    else
        mousePressEvent(event);
}

void ClockPanel::place()
{
    constexpr int margin = 4;
    // The position depends on the panel's size, so the size has to follow the new text first.
    adjustSize();
    const QSize room = parentWidget()->size();
    move(centred_ ? QPoint((room.width() - width()) / 2, room.height() / 2 - height())
                  : QPoint(margin, room.height() - height() - margin));
}

} // namespace tolvenar::app
