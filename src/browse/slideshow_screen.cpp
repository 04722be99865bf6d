#include "browse/slideshow_screen.h"

#include "browse/record_page.h"
#include "browse/slideshow_details.h"
#include "browse/working_copy.h"
#include "dbf/queries.h"
#include "ui/photo_view.h"
#include "ui/spinner.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

namespace tolvenar::browse {

using namespace ui;

namespace {

/// Seconds. The arrows stop short of 0, which halts the show and can only be typed.
///
/// What the clerk types is taken when the box is left, by Tab, Enter or a click elsewhere, when it is a
/// number of seconds the box holds; a box left empty keeps its interval. Any other text stays in sight,
/// marked, until it is mended or Escape brings the interval back, and refuses the steps of the screen.
class IntervalSpinner : public QDoubleSpinBox, public TypedEntry {
public:
    static constexpr double longest = 999;

    IntervalSpinner() : TypedEntry(this)
    {
        setObjectName("interval");
        setAccessibleName(u"时间间隔"_s);
        setRange(0, longest);
        setSingleStep(0.5);
        setValue(3);
        selectOnClick(this);
        connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
            entry_ = text;
            markBad(false);
        });
    }

    QValidator::State validate(QString& input, int& /*position*/) const override
    {
        // Anything may be typed, and is judged when the box is left: a validator that refused keys would
        // swallow them without a word.
        constexpr int longestEntry = 20;
        if (input.size() > longestEntry)
            return QValidator::Invalid;
        return seconds(input) ? QValidator::Acceptable : QValidator::Intermediate;
    }

    void fixup(QString& /*input*/) const override
    {
        // Qt's fixup would put the last interval back in place of what was typed.
    }

    double valueFromText(const QString& text) const override { return seconds(text).value_or(value()); }

    void stepBy(int steps) override
    {
        if (entry_ && !finishEntry()) {
            showRefusal();
            return;
        }
        constexpr double shortestByArrows = 0.05;
        setValue(std::max(shortestByArrows, value() + steps * singleStep()));
        taken_ = value();
        selectAll();
    }

protected:
    bool finishEntry() override
    {
        // Emptied, the box keeps its interval.
        return finishWith([](const QString& text) { return seconds(text); },
                          [this](double typed) {
                              setValue(typed);
                              taken_ = value();
                          });
    }

    QString refusalText() const override
    {
        return u"对不起，【时间间隔】中的【%1】不是0到%2之间的秒数（至多两位小数），请改正，或按Esc键恢复原来的时间间隔！"_s
            .arg(entry_.value_or(QString()))
            .arg(longest);
    }

    bool focusNextPrevChild(bool next) override
    {
        return refusesLeaving() || QDoubleSpinBox::focusNextPrevChild(next);
    }

    void focusInEvent(QFocusEvent* event) override
    {
        QDoubleSpinBox::focusInEvent(event);
        keepEntryShown();
        if (event->reason() != Qt::MouseFocusReason && event->reason() != Qt::ActiveWindowFocusReason &&
            event->reason() != Qt::PopupFocusReason)
            selectAll();
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        if (keepsBadEntry(event))
            QWidget::focusOutEvent(event); // NOLINT(bugprone-parent-virtual-call)
        else
            QDoubleSpinBox::focusOutEvent(event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        forgetReplacedEntry();
        if (!handlesEntryKey(event))
            QDoubleSpinBox::keyPressEvent(event);
    }

    void showEvent(QShowEvent* event) override
    {
        QDoubleSpinBox::showEvent(event);
        keepEntryShown();
    }

    void hideEvent(QHideEvent* event) override
    {
        // Qt would judge the entry by itself, and put the interval back in place of one it cannot take.
        QDoubleSpinBox::hideEvent(event);
        keepEntryShown();
    }

    void dropEntry() override
    {
        entry_.reset();
        markBad(false);
        setValue(taken_);
        lineEdit()->setText(textFromValue(taken_));
    }

private:
    /// The seconds that the text stands for, if the box takes them: digits, with at most two after the point.
    static std::optional<double> seconds(const QString& text)
    {
        // Full-width digits are what an input method in Chinese mode gives.
        const QString number = text.normalized(QString::NormalizationForm_KC).trimmed();
        static const QRegularExpression decimal(uR"(^(\d{1,3}(\.\d{0,2})?|\.\d{1,2})$)"_s);
        if (!decimal.match(number).hasMatch())
            return {};
        return number.toDouble();
    }

    /// The interval before the entry, which the digits typed on the way have changed.
    double taken_ = 3;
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
