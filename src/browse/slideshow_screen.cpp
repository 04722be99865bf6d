#include "browse/slideshow_screen.h"

#include "browse/record_page.h"
#include "browse/slideshow_details.h"
#include "browse/working_copy.h"
#include "dbf/queries.h"
#include "ui/photo_view.h"
#include "ui/spinner.h"

#include <QEvent>

namespace tolvenar::browse {

using namespace ui;

namespace {

/// Seconds. The arrows stop short of 0, which halts the show and can only be typed.
class IntervalSpinner : public QDoubleSpinBox {
public:
    IntervalSpinner()
    {
        setObjectName("interval");
        setRange(0, 999);
        setSingleStep(0.5);
        setValue(3);
        selectOnClick(this);
    }

    void stepBy(int steps) override
    {
        constexpr double shortestByArrows = 0.05;
        setValue(std::max(shortestByArrows, value() + steps * singleStep()));
    }
};

Selection everybodyIn(store::Store& store)
{
    const dbf::Table employees = store.employees();
    store.photos().zhpshouji();
    return {employees, dbf::allRows(employees)};
}

/// Marks a hot zone.
QWidget* tab(QStringView text)
{
    QFrame* made = styled(new QFrame, Look::Card);
    fill(made, Row{stretch, styled(label(text), Look::Accent), stretch}, spacing / 2);
    made->setMinimumSize(96, 32);
    return made;
}

} // namespace

SlideshowScreen::SlideshowScreen(const Context& context)
    : Screen(context, "huandpll", {}), selection_(everybodyIn(store())), timer_(new QTimer(this)),
      picture_(new PhotoView("picture", {640, 300})),
      details_(new SlideshowDetails(selection_.employees.columns())), detailsZone_(new QWidget),
      settingsZone_(tab(u"设置")), interval_(new IntervalSpinner), settingsBar_(settingsBar())
{
    // The details belong to their hot zone, so that the pointer can go on to scroll them.
    QWidget* detailsTab = tab(u"详细信息资料");
    fill(detailsZone_, Column{details_, detailsTab});
    details_->setFixedHeight(280);
    details_->hide();
    detailsZone_->setObjectName("detailsZone");
    detailsZone_->installEventFilter(this);
    settingsZone_->setObjectName("settingsZone");
    settingsZone_->installEventFilter(this);

    setBody(Column{Row{settingsZone_, stretch, settingsBar_}, grow(picture_), detailsZone_});
    settingsBar_->hide();
    setPreferredSize(860, roomOnSmallDisplay.height());
    setMaximisable();
    expireWithLayout();

    mirrorWorkingCopy(store(), selection_);
    hdpxs1(0);
    timer_->setObjectName("Timer1");
    on(timer_, &QTimer::timeout, &SlideshowScreen::tick);
    restartTimer();
}

QWidget* SlideshowScreen::settingsBar()
{
    pause_->setCheckable(true);
    for (QPushButton* button : {pause_, previous_, next_})
        button->setToolTip(button->text());
    on(interval_, &QDoubleSpinBox::valueChanged, &SlideshowScreen::restartTimer);

    QPushButton* close = button(u"×", "closeSettings", &SlideshowScreen::closeSettings);
    QWidget* bar = group(Row{u"时间间隔：", interval_, u"秒", gap(spacing), pause_, previous_, next_,
                             gap(spacing), withToolTip(styled(close, Look::Compact), u"关闭设置窗口")});
    bar->setObjectName("Cont_sz1");
    return bar;
}

void SlideshowScreen::hdpxs1(int position)
{
    const auto count = int(selection_.rows.size());
    position_ = position;
    setWindowTitle(u"幻灯片浏览    "_s + counterText(selection_, position));
    previous_->setEnabled(position > 0);
    next_->setEnabled(position + 1 < count);

    QString photo;
    if (count > 0) {
        details_->showEmployee(selection_.employees, selection_.rows[position]);
        photo = store().photos().find({selection_.employees, selection_.rows[position]});
    }
    picture_->setPicture(photo, store().path(store::media::defaultBackground));
}

void SlideshowScreen::tick()
{
    settingsZoneArmed_ = true;
    if (selection_.rows.size() > 1)
        hdpxs1((position_ + 1) % int(selection_.rows.size()));
}

void SlideshowScreen::restartTimer()
{
    if (const int milliseconds = qRound(interval_->value() * 1000); milliseconds > 0)
        timer_->start(milliseconds);
    else
        timer_->stop();
}

void SlideshowScreen::setPaused(bool paused)
{
    pause_->setText(paused ? u"继续"_s : u"暂停"_s);
    pause_->setToolTip(pause_->text());
    if (paused)
        timer_->stop();
    else
        restartTimer();
}

void SlideshowScreen::closeSettings()
{
    settingsBar_->hide();
    // No tick will come to arm the zone, and only the settings can set the show going again.
    if (!timer_->isActive())
        settingsZoneArmed_ = true;
}

bool SlideshowScreen::eventFilter(QObject* watched, QEvent* event)
{
    const bool entering = event->type() == QEvent::Enter;
    if (isExpired() || (!entering && event->type() != QEvent::Leave))
        return false;
    if (watched == detailsZone_)
        details_->setVisible(entering);
    else if (entering && std::exchange(settingsZoneArmed_, false))
        settingsBar_->show();
    return false;
}

void SlideshowScreen::expiring()
{
    timer_->stop();
}

void SlideshowScreen::closing()
{
    timer_->stop();
    if (!isExpired())
        mirrorWorkingCopy(store(), selection_);
}

} // namespace tolvenar::browse
