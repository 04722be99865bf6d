/*
 * Checks the slideshow without waiting for real time or moving a real pointer: tick() hands the
 * timer its event and hover() sends enter and leave events to a zone. position() then shows in one
 * string where the show stands and which steps are possible. openShow() must come first, because
 * the helpers work through the screen it stores. The tests cover the round of pictures, the
 * settings, the interval box and the details.
 */
#include "browse/slideshow_screen.h"
#include "browse_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace tolvenar::test {
namespace {

class Slideshow : public BrowseTest {
protected:
    void openShow() { screen = open<browse::SlideshowScreen>(); }
    QTimer* timer() const { return screen->findChild<QTimer*>(u"Timer1"_s); }
    void tick() const
    {
        // Bears the timer's own id, since QTimer ignores an event with any other.
        QTimerEvent event(timer()->timerId());
        QApplication::sendEvent(timer(), &event);
    }
    void hover(const char* zone, QEvent::Type type = QEvent::Enter)
    {
        QEnterEvent enter({}, {}, {});
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(find(zone), type == QEvent::Enter ? &enter : &leave);
        settle();
    }
    /// The counter, the number shown, and which of the two moves are enabled.
    QString position()
    {
        // Without its fixed beginning the window title is just the counter, such as 【1/3】.
        return screen->windowTitle().remove(u"幻灯片浏览    "_s) + text("WBNR1") +
               (isEnabled("previous") ? u'<' : u'-') + (isEnabled("next") ? u'>' : u'-');
    }

    // Null until openShow() has run, so timer() and position() must not be called before it.
    browse::SlideshowScreen* screen = nullptr;
};

TEST_F(Slideshow, RunsRoundAndRoundEvenPastTwoWithOneKey)
{
    useNewFolder();
    addEmployee(u"1", u"张三");
    addEmployee(u"1", u"张三");
    addEmployee(u"3", u"李四");
    const QString photo = addPhoto(u"李四_3.bmp"_s);
    openShow();
    EXPECT_EQ(timer()->interval(), 3000);
    // The fourth entry equals the first: the timer goes from the last picture back to the start,
    // although the next button is off there.
    for (const QString& expected : {u"【1/3】1->"_s, u"【2/3】1<>"_s, u"【3/3】3<-"_s, u"【1/3】1->"_s}) {
        EXPECT_EQ(position(), expected);
        EXPECT_EQ(pictureIn("picture"),
                  expected.contains(u"3/3") ? photo : store().path(store::media::defaultBackground));
        // Comes after the checks, so the first round sees the show as it opened.
        tick();
    }
}

TEST_F(Slideshow, HasNothingToShowOfNobody)
{
    useNewFolder();
    openShow();
    // With nobody to show, a tick must neither fail nor move the counter.
    tick();
    EXPECT_EQ(position() + text("details/caption"), u"【0/0】--详细信息资料"_s);
}

TEST_F(Slideshow, SettingsPauseStepAndTimeTheShow)
{
    useSample();
    openShow();
    EXPECT_FALSE(isVisible("Cont_sz1"));
    hover("settingsZone");
    click("closeSettings");
    hover("settingsZone");
    EXPECT_FALSE(isVisible("Cont_sz1")) << "the zone rests until the next picture";
    // The next picture, number 2, wakes the zone again.
    tick();
    hover("settingsZone");

    click("pause");
    click("next");
    click("next");
    click("previous");
    // From picture 2, two steps forward and one back end at 3. The pause button now reads 继续.
    EXPECT_EQ(position() + text("pause"), u"【3/12】000003<>继续"_s);
    EXPECT_FALSE(timer()->isActive());
    click("closeSettings");
    hover("settingsZone");
    click("pause");
    EXPECT_TRUE(timer()->isActive());

    type("interval", u"0.5");
    EXPECT_EQ(timer()->interval(), 500);
    // One step down from half a second ends at 50 milliseconds and not at zero, so the timer is
    // not stopped by stepping.
    press(Qt::Key_Down);
    EXPECT_EQ(timer()->interval(), 50);
    // A typed zero stops the timer altogether.
    type("interval", u"0");
    EXPECT_FALSE(timer()->isActive());

    // A click that gives it the focus selects the interval, so that typing replaces it.
    auto* interval = find<QAbstractSpinBox>("interval");
    // Takes the focus away first, so that the click below really is the one that gives it to the
    // box.
    find("pause")->setFocus(Qt::TabFocusReason);
    auto* line = interval->findChild<QLineEdit*>();
    line->setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(line, Qt::LeftButton, {}, line->rect().center());
    QTest::keyClicks(interval, u"2"_s);
    EXPECT_EQ(timer()->interval(), 2000);
}

TEST_F(Slideshow, TheIntervalTakesWhatIsTypedOrRefusesIt)
{
    useSample();
    openShow();
    hover("settingsZone");
    auto* interval = find<QAbstractSpinBox>("interval");
    auto* line = interval->findChild<QLineEdit*>();
    const QString refusal = u"对不起，【时间间隔】中的【%1】不是0到999之间的秒数"_s;
    // Too many digits, a comma, a third decimal place, a unit and plain letters: each is refused
    // for a different reason.
    for (const QStringView typed : {u"1234", u"2,5", u"0.125", u"5秒", u"abc"}) {
        find("pause")->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_TRUE(interval->hasFocus());
        EXPECT_EQ(line->selectedText(), u"3.00"_s) << "Tab selects the interval, so that typing replaces it";
        keys(interval, typed);
        EXPECT_EQ(interval->text(), typed.toString()) << "no key is swallowed";
        press(Qt::Key_Tab);
        // The refused value holds the focus, so Tab cannot leave the box.
        EXPECT_TRUE(interval->hasFocus()) << typed.toString();
        EXPECT_THAT(interval->toolTip(), HasText(refusal.arg(typed))) << "whole, however narrow the box";
        // The tip is not enough once another button is clicked; then the same refusal is told as a
        // message.
        desk.willBeTold(refusal.arg(typed));
        click("next");
        EXPECT_EQ(position(), u"【1/12】000001->"_s) << "the step waits for the interval";
        EXPECT_TRUE(interval->hasFocus());
        press(Qt::Key_Escape);
        // Joined, so the check also demands that the tip is empty after Escape has restored 3.00.
        EXPECT_EQ(interval->text() + interval->toolTip(), u"3.00"_s);
        EXPECT_EQ(timer()->interval(), 3000) << typed.toString();
    }

    // Taken as typed, and shown as the box shows an interval.
    for (const auto& [typed, shown, milliseconds] : {std::tuple{u"12.5"_s, u"12.50"_s, 12500},
                                                     {u"９"_s, u"9.00"_s, 9000},
                                                     {u" 0.75 "_s, u"0.75"_s, 750}}) {
        // A full-width digit and spaces around the number are accepted, and 12.5 is shown as 12.50
        // and runs for 12500 milliseconds.
        type("interval", typed);
        press(Qt::Key_Tab);
        EXPECT_FALSE(interval->hasFocus()) << typed.toStdString();
        EXPECT_EQ(interval->text(), shown);
        EXPECT_EQ(timer()->interval(), milliseconds);
    }
}

TEST_F(Slideshow, DetailsShowWhileThePointerIsOverTheirZone)
{
    useSample();
    addPhoto(u"徐强_000001.jpg"_s);
    openShow();
    hover("settingsZone");
    // Paused so that the first employee stays on display for the pictures and details that follow.
    click("pause");
    screenshot("browse-slideshow");
    hover("detailsZone");
    EXPECT_TRUE(isVisible("details"));
    EXPECT_EQ(text("details/caption") + text("WBNR8"), u"【徐强】的详细信息资料1968.07.19"_s);
    EXPECT_THAT(find<QPlainTextEdit>("WBNR22")->toPlainText(), HasText(u"1987年参加工作。\n"_s));
    screenshot("browse-slideshow-details");
    hover("detailsZone", QEvent::Leave);
    EXPECT_FALSE(isVisible("details"));

    // Runs the show again, so that the stop caused by dropping an item can be seen.
    click("pause");
    dropItem(u"学历");
    EXPECT_FALSE(timer()->isActive());
    closeScreen();
    // The table written on closing has the columns as they are now, without 学历.
    EXPECT_EQ(onDisk(store::tables::qirn_llzk).columns(), store().employees().columns());
}

} // namespace
} // namespace tolvenar::test
