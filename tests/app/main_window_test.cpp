/*
 * Plays the main window as its user does, finding widgets by object name and sending them clicks,
 * keys and context menu events. The sample data is in place before each test; passwords have to be
 * stored before launch(), while later changes to the settings reach an open window only when it
 * gets a reason to read them again. Messages are announced to the desk before the action that
 * raises them. The clock is set by hand and moved on with tick().
 */
#include "app/backdrop.h"
#include "app/media.h"
#include "app/status_texts.h"
#include "support/main_window_fixture.h"
#include "support/readers.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QTest>

namespace tolvenar::test {
namespace {

class MainWindow : public MainWindowTest {
protected:
    void SetUp() override { useSample(); }

    // The event is delivered before sendEvent returns, so the menu can be looked up at once.
    // Without a menu of that name the result is false; one that did open is closed again, so that
    // it does not stay in front of the steps that follow.
    bool rightClickOpensMenu()
    {
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, {1, 1}, {1, 1});
        QApplication::sendEvent(find("backdrop"), &rightClick);
        auto* menu = window->findChild<QMenu*>("qirnkjcz");
        return menu && menu->close();
    }

    // Hands activation to another widget and back. The window system grants it later, so both
    // directions are waited for; otherwise the caller could read the panels too early. A failed
    // wait leaves only this function, not the test that called it.
    void visit(QWidget& other)
    {
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        other.hide();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
};

TEST_F(MainWindow, NothingLeadsToTheDataBeforeTheLogin)
{
    setQuickPassword(u"secret"_s);
    launch();
    screenshot("login");
    desk.willBeTold(u"您输入的登录密码错误！");
    logIn(u"wrong");
    EXPECT_EQ(text("password"), QString());
    EXPECT_FALSE(entry("xianshixs"));
    EXPECT_FALSE(rightClickOpensMenu());
    EXPECT_FALSE(isVisible("tips"));

    // The stored password has no blanks, so this login also shows that blanks around the typed one
    // do not count.
    logIn(u" secret ");
    EXPECT_FALSE(isVisible("Cont_dl"));
    EXPECT_TRUE(entry("xianshixs"));
    EXPECT_TRUE(rightClickOpensMenu());
    EXPECT_TRUE(isVisible("tips"));
}

TEST_F(MainWindow, AfterSevenWrongPasswordsEvenTheRightOneEndsTheProgram)
{
    setClearPassword(u"secret");
    launch();
    for (int attempt = 0; attempt < 7; ++attempt) {
        desk.willBeTold(u"您输入的登录密码错误！");
        logIn(u"wrong");
    }
    // Seven failures still leave the program running. The eighth attempt ends it with exit code 0,
    // although its password is right, and the data entries stay out of reach.
    EXPECT_FALSE(desk.exitCode);
    desk.willBeTold(u"您不是本系统的登录用户");
    logIn(u"secret");
    EXPECT_EQ(desk.exitCode, 0);
    EXPECT_FALSE(entry("xianshixs"));
}

TEST_F(MainWindow, TransfersAreOnOfferOnceAPostItemIsSet)
{
    launch();
    auto* transfers = qobject_cast<QMenu*>(entry("yglgjilu")->parent());
    // Emitting the signal by hand lets the menu bring its entries up to date without a popup on
    // the screen. It is emitted again below because the setting has changed since.
    emit transfers->aboutToShow();
    EXPECT_FALSE(entry("yglgjilu")->isEnabled());
    settings().setPostItem(u"工作岗位"_s);
    emit transfers->aboutToShow();
    EXPECT_TRUE(entry("yglgjilu")->isEnabled());
}

TEST_F(MainWindow, TipsShowDuringTheFirstTenLaunches)
{
    // All eleven launches share one store, so the count carries over from one to the next: number
    // 10 still shows the tips, number 11 no longer does.
    for (int number = 1; number <= 11; ++number) {
        launch();
        EXPECT_EQ(isVisible("tips"), number <= 10) << number;
    }
}

TEST_F(MainWindow, ReturningFromAnotherApplicationActivatesButOurOwnDialogDoesNot)
{
    launch();
    // Changed behind the window's back: its panels keep the old name until something makes them
    // read the settings again.
    settings().setUnit({.name = u"新厂"_s, .introduction = u"百年老店"_s});
    QDialog dialog(window);
    dialog.setModal(true);
    // The dialog has the main window as its parent, so coming back from it must leave the old name
    // in the panel.
    visit(dialog);
    EXPECT_EQ(text("panel2"), u"示例机械厂"_s);

    QWidget otherApplication;
    visit(otherApplication);
    visit(otherApplication);
    EXPECT_EQ(text("panel2"), u"新厂"_s);
    EXPECT_EQ(text("panel5"), QString());
    EXPECT_EQ(window->windowTitle(), u"Tolvenar（V3.1）（百年老店）"_s);
}

TEST_F(MainWindow, TheStatusBarTellsWhatTheHighlightedEditEntryDoes)
{
    launch();
    choose("gxhshezhi");
    type("unitAddress", u"建设路1号");
    auto* box = find<QLineEdit>("unitAddress");
    // Selected text gives the copy and cut entries something to work on.
    box->selectAll();
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, {5, 5}, box->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(box, &rightClick);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    const QStringView helps[] = {u"粘贴剪贴板上的内容", u"将选定内容复制到剪贴板上",
                                 u"移除选定内容并将其放入剪贴板", u"选定当前窗口中的所有文本或数据项"};
    // The helps stand in the order of the menu entries, and each Down moves the highlight on by
    // one: paste, copy, cut, select all.
    for (const QStringView help : helps) {
        QTest::keyClick(menu, Qt::Key_Down);
        settle();
        EXPECT_EQ(window->statusBar()->currentMessage(), help.toString());
        // Qt writes it left of the first panel that stays.
        EXPECT_GT(find("panel9")->x(), window->statusBar()->fontMetrics().horizontalAdvance(help.toString()));
    }
    QTest::keyClick(menu, Qt::Key_Escape);
    settle();
    EXPECT_EQ(window->statusBar()->currentMessage(), QString());
    // Qt hides the ordinary widgets of a status bar while a temporary message is up, so the panel
    // has to be back once the message is cleared.
    EXPECT_TRUE(isVisible("panel2"));
}

TEST_F(MainWindow, TheStatusTextFollowsTheSecond)
{
    addEmployee(u"13", u"");
    const std::pair<int, QString> cases[] = {
        {11, u"★员工数〖12人〗★"_s}, {31, u"▲请注意保存员工资料▲"_s}, {39, u"●已工作1时1分5秒●"_s}};
    // 3665 seconds are 3600 + 60 + 5, hence 1 hour, 1 minute and 5 seconds. The second before each
    // case, such as 38 for 39, must give another text, which pins where each one begins.
    for (const auto& [second, expected] : cases) {
        EXPECT_EQ(app::rotatingText(second, 3665, store()), expected);
        EXPECT_NE(app::rotatingText(second - 1, 3665, store()), expected);
    }
}

TEST_F(MainWindow, TheClockTicksMovesAndGoesAway)
{
    launch();
    clock.time = {{2026, 3, 22}, {17, 5, 9}};
    window->tick();
    // The three labels are read as one string: the minute 5 and the month 3 are padded with a
    // zero, and 22 March 2026 is a Sunday.
    EXPECT_EQ(text("time") + text("date") + text("weekday"), u"17:05:092026.03.22星期日"_s);

    const QPoint corner = find("clock")->pos();
    QTest::mouseClick(find("time"), Qt::MiddleButton);
    // QRect::bottom() is the last row inside the rectangle, so one more is the edge: the clock now
    // ends at half the height of the backdrop. A second middle click takes it back to its corner.
    EXPECT_EQ(find("clock")->geometry().bottom() + 1, find("backdrop")->height() / 2);
    QTest::mouseClick(find("time"), Qt::MiddleButton);
    EXPECT_EQ(find("clock")->pos(), corner);
    QTest::mouseDClick(find("date"), Qt::LeftButton);
    EXPECT_FALSE(isVisible("clock"));
}

TEST_F(MainWindow, OurPicturesAndSoundAreLaidDownAndAnUnreadableBackgroundShowsNone)
{
    app::layDownMedia(store());
    // Python's wave module reads the sound independently of the program and must find 5512 frames
    // in it.
    EXPECT_EQ(runPython("import sys, wave; print(wave.open(sys.argv[1]).getnframes())",
                        {store().path(store::media::shutterSound)})
                  .toInt(),
              5512);
    settings().setBackground(store::media::defaultBackground);
    launch();
    EXPECT_TRUE(find<app::Backdrop>("backdrop")->hasPicture());
    screenshot("main-window");
    choose("guanyubxt");
    screenshot("about");
    showPage(u"Excel模版使用说明");
    screenshot("about-template");
    choose("lianxiwm");
    choose("guanyubxt");
    // Three choices leave two screens, because choosing an entry whose screen is already open adds
    // no second one.
    EXPECT_EQ(workspace().screens().size(), 2);

    writeFile(settings().background(), "no picture");
    launch();
    EXPECT_FALSE(find<app::Backdrop>("backdrop")->hasPicture());
}

TEST_F(MainWindow, TheStatusBarEndsALongAddressInAnEllipsisAndTipsItWhole)
{
    windowSize = {1024, 700};
    launch();
    const QString address = u"内蒙古自治区呼伦贝尔市鄂温克族自治旗巴彦托海镇工业园区创业大街十八号"_s;
    settings().setUnit({.name = u"新厂"_s, .address = address});
    QWidget otherApplication;
    visit(otherApplication);
    visit(otherApplication);
    const QString shown = text("panel4");
    EXPECT_TRUE(shown.endsWith(u'…')) << shown.toStdString();
    // Without its last character, the ellipsis, the shown text must be an unaltered beginning of
    // the address.
    EXPECT_TRUE(address.startsWith(shown.chopped(1)));
    EXPECT_THAT(find("panel4")->toolTip(), HasText(address));
    EXPECT_EQ(text("panel2"), u"新厂"_s);
}

} // namespace
} // namespace tolvenar::test
