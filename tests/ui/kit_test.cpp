/*
 * Exercises the shared screen controls by opening a small sample screen in the workspace and
 * working it with keys, clicks and events as a clerk would. The fixture opens a SampleScreen for
 * each test, and the tests reach its controls by object name, so the names given in its
 * constructor are what every lookup depends on. Notices go to a scripted desk, which must be told
 * what to expect before the click that causes them. Where layout, focus or tips are concerned, a
 * test lets the event loop settle before it looks. The checks that run on a thread pool are tested
 * without the screen's controls.
 */
#include "support/screen_fixture.h"
#include "support/shown_values.h"
#include "support/typed_dates.h"
#include "ui/boxes.h"
#include "ui/controls.h"
#include "ui/date_boxes.h"
#include "ui/edit_menu.h"
#include "ui/latest_check.h"
#include "ui/list_view.h"
#include "ui/overlays.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScopeGuard>
#include <QTest>
#include <QTextDocumentFragment>
#include <QThreadPool>
#include <QToolTip>

#include <mutex>
#include <thread>

namespace tolvenar::test {
namespace {

using namespace ui;

// One control of each common kind, in the order that Tab is expected to follow: text, date, combo,
// memo, list, then the buttons. The text box has a limit of 7, which several tests count against.
// The two buttons throw on purpose, one a Refusal and one an unrelated exception.
class SampleScreen : public Screen {
public:
    SampleScreen(const Context& context, QSize size = {}) : Screen(context, "sample", u"样例")
    {
        // The memo and the list are declared further down, but their initializers run before this
        // constructor body, so they already exist here.
        setBody(Column{
            Form{
                {u"文本：", new TextBox("text", 7)},
                {u"日期：", Row{new DatePicker("date", {2026, 3, 31}), stretch}},
                {u"下拉：", (new ComboBox("combo", 60, {u"ABC"_s}))->learning()},
            },
            card(memo),
            list,
            Row{button(u"拒绝", "refuse", [] { throw Refusal(u"不行"_s); }),
                button(u"出错", "fail", [] { throw std::bad_alloc(); })},
        });
        setPreferredSize(size.width(), size.height());
        // Makes the screen lock itself once the items of the tables change, which the test that
        // adds an item relies on.
        expireWithLayout();
    }

    MemoBox* memo = new MemoBox("memo");
    ListView* list = new ListView("list", {u"编号"_s, u"姓名"_s});
};

/// Nothing can be typed before something is chosen.
class ShutScreen : public SampleScreen {
public:
    explicit ShutScreen(const Context& context) : SampleScreen(context)
    {
        // The base constructor has already built the body, so the box can be found and shut here,
        // before the screen is first shown.
        findChild<QWidget*>("text")->setEnabled(false);
    }
};

using Kit = SampleScreenTest<SampleScreen>;

// A Refusal is an ordinary answer to the clerk: it is shown and the program goes on. Another
// exception, here bad_alloc, gives the general error notice and the failure exit code.
TEST_F(Kit, ARefusalIsShownAndAnythingElseEndsTheProgram)
{
    desk.willBeTold(u"不行");
    click("refuse");
    EXPECT_FALSE(desk.exitCode);
    desk.willBeTold(u"运行出现错误");
    click("fail");
    EXPECT_EQ(desk.exitCode, EXIT_FAILURE);
}

TEST_F(Kit, TextStopsAtTheLimitBetweenCharacters)
{
    // The limit counts a Chinese character as two and a Latin letter as one. Three characters take
    // 6 of the 7, and the fourth would need 8, so it is dropped whole rather than halved.
    type("text", u"欧阳小明");
    EXPECT_EQ(text("text"), u"欧阳小"_s);

    type("text", u"abc");
    press(Qt::Key_Home);
    QApplication::clipboard()->setText(u"一二三"_s);
    // The caller owns the menu it gets, hence the unique_ptr. Its first entry pastes.
    const std::unique_ptr<QMenu> menu(bjykjcd(find<TextBox>("text")));
    menu->actions().first()->trigger();
    // The three letters leave room for 4, so two of the three pasted characters fit. What is cut
    // is the pasted text, never the letters that stood there.
    EXPECT_EQ(text("text"), u"一二abc"_s);
}

TEST_F(Kit, OutsideTheMainWindowTheEditMenuShowsItsHelpBesideTheEntry)
{
    // The memo is a scroll area, whose mouse events arrive at its viewport, so the right click is
    // sent there and not to the memo itself.
    for (QWidget* box : {find("text"), find("combo"), find<MemoBox>("memo")->viewport()}) {
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, {5, 5}, box->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(box, &rightClick);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu) << box->objectName();
        // The Down key highlights the first entry, and the highlight brings up its help as a tip.
        QTest::keyClick(menu, Qt::Key_Down);
        EXPECT_EQ(QToolTip::text(), u"粘贴剪贴板上的内容"_s);
        QTest::keyClick(menu, Qt::Key_Escape);
        settle();
        // The tip belongs to the menu and has to vanish with it.
        EXPECT_FALSE(QToolTip::isVisible());
    }
}

TEST_F(Kit, AReadOnlyValueTakesTheLinesItNeedsAndWhereItIsCutStillComesWholeAndLiteralInItsTip)
{
    // The value holds markup on purpose: a tip that took it as formatting would lose the <b>.
    const QString value = u"内蒙古自治区呼伦贝尔市<b>鄂温克族自治旗巴彦托海镇一街18号"_s;
    const auto tipOf = [](QWidget* box) {
        QHelpEvent hover(QEvent::ToolTip, {}, {});
        QApplication::sendEvent(box, &hover);
        // Reading the tip as HTML turns escaped signs back into plain ones, so the result equals
        // the value only if the tip had escaped it.
        return QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText();
    };
    QWidget holder;
    TextBox* box = TextBox::readOnly("shown");
    box->setParent(&holder);
    box->setValue(value);
    // The height is the one the box asks for at this width, so nothing is cut and no tip is due.
    box->setGeometry(0, 0, 110, box->heightForWidth(110));
    holder.show();
    settle();
    EXPECT_EQ(faultInShownValue(box), QString());
    EXPECT_GT(shownText(box).lines.size(), 3);
    EXPECT_EQ(tipOf(box), QString());

    // Half the height forces a cut: the last visible line now ends in dots, and the tip has to
    // give the whole value.
    box->resize(110, box->height() / 2);
    settle();
    EXPECT_TRUE(shownText(box).lines.back().endsWith(u'…'));
    EXPECT_EQ(tipOf(box), value);
}

TEST_F(Kit, ACaptionBreaksAnyRunOfLettersAndFollowsANewTextOrFont)
{
    const QString latin = u"QualificationAssessmentCommitteeReviewOpinionRecordsAndNotes："_s;
    const QString chinese = u"甲级职称评定委员会最近一次评审意见及其书面整理的记录说明文字："_s;
    QWidget holder;
    auto* caption = new Caption({}, "caption");
    caption->setParent(&holder);
    holder.show();
    // QLabel::setText is not virtual, so a caption cannot override it and has to notice the new
    // text by other means. Calling it through the base shows that it does.
    const auto laidOut = [&](const QString& text) {
        // Through the base class, as screens set a caption's text.
        static_cast<QLabel*>(caption)->setText(text);
        caption->resize(caption->sizeHint());
        settle();
        EXPECT_EQ(faultInLabel(caption), QString()) << text.toStdString();
        return caption->lines();
    };
    // Captions of everyday length stay on one line.
    for (const QString& short_ : {u"员工编号："_s, u"姓  名："_s, u"身份证号码："_s, u"八个汉字的名称："_s})
        EXPECT_EQ(laidOut(short_), QStringList{short_});
    for (const QString& long_ : {latin, chinese}) {
        const QStringList lines = laidOut(long_);
        EXPECT_GT(lines.size(), 2) << long_.toStdString();
        // The closing colon must not be left alone on a line of its own.
        EXPECT_NE(lines.back(), u"：") << long_.toStdString();
    }

    const int height = caption->sizeHint().height();
    QFont larger = caption->font();
    // QFont::pixelSize is -1 for a font set in points, so the real size is asked of QFontInfo
    // before it is doubled.
    larger.setPixelSize(QFontInfo(larger).pixelSize() * 2);
    caption->setFont(larger);
    // The hint has to grow before any resize, so a size remembered from the old font would be
    // caught here.
    EXPECT_GT(caption->sizeHint().height(), height);
    caption->resize(caption->sizeHint());
    EXPECT_EQ(faultInLabel(caption), QString());
}

TEST_F(Kit, AReadOnlyValueIsMeasuredAnewForANewTextFontOrWidth)
{
    const QString value = u"黑龙江省佳木斯市友谊县友谊镇兴隆工业园区第二十四号厂第四车间"_s;
    TextBox* box = TextBox::readOnly("shown");
    // The box has no parent in this test, so the pointer frees it.
    const std::unique_ptr<QWidget> owner(box);
    box->setValue(value);
    // Every later step changes one thing and compares with this height. A measurement kept too
    // long would fail one of them, and going back to the first value must give this very height
    // again.
    const int wrapped = box->heightForWidth(110);
    EXPECT_GT(wrapped, box->heightForWidth(1100));
    box->setValue(u"车间"_s);
    EXPECT_LT(box->heightForWidth(110), wrapped);
    box->setValue(value);
    EXPECT_EQ(box->heightForWidth(110), wrapped);
    QFont larger = box->font();
    larger.setPixelSize(QFontInfo(larger).pixelSize() * 2);
    box->setFont(larger);
    EXPECT_GT(box->heightForWidth(110), wrapped);
    box->setReadOnly(false);
    // An editable box does not wrap, so it is lower than the wrapped one even in the doubled font.
    EXPECT_LT(box->heightForWidth(110), wrapped);
}

TEST_F(Kit, AnInputMethodMayComposeBeyondTheLimit)
{
    type("text", u"欧阳");
    // Two characters and eight letters make 12, beyond the limit of 7. Composed text is not yet
    // content, so it may stand there until it is committed.
    QInputMethodEvent composing(u"xiaoming"_s, {});
    QApplication::sendEvent(find("text"), &composing);
    // Carries no composed text, which ends the composition, and commits one character: 6 of 7, so
    // it fits.
    QInputMethodEvent done;
    done.setCommitString(u"晓"_s);
    QApplication::sendEvent(find("text"), &done);
    EXPECT_EQ(text("text"), u"欧阳晓"_s);
}

TEST_F(Kit, TabFollowsTheFormAndDatesCanBeTypedStraightThrough)
{
    ASSERT_TRUE(find("text")->hasFocus());
    const std::pair<const char*, QDate> cases[] = {
        {"19800212", {1980, 2, 12}}, {"1980.2.12", {1980, 2, 12}},   {"1984-02-29", {1984, 2, 29}},
        {"1990/1/3", {1990, 1, 3}},  {"2001.12.31", {2001, 12, 31}}, {"19991130", {1999, 11, 30}}};
    for (const auto& [typed, date] : cases) {
        // Back to a date that is in none of the cases, so an entry that was not taken cannot pass
        // for one that was.
        find<DatePicker>("date")->setDate({2026, 3, 31});
        find("text")->setFocus();
        press(Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(typed));
        press(Qt::Key_Tab);
        EXPECT_EQ(find<DatePicker>("date")->date(), date) << typed;
    }
    // The last Tab of the loop above left the date box, so the walk goes on at the combo. Tab must
    // also leave the memo instead of being typed into it.
    for (const char* name : {"combo", "memo", "list", "refuse"}) {
        EXPECT_TRUE(find(name)->hasFocus()) << name;
        press(Qt::Key_Tab);
    }
}

TEST_F(Kit, ADateThatIsNoneKeepsItsBoxAndRefusesTheStepsUntilEscapeBringsTheDateBack)
{
    auto* date = find<DatePicker>("date");
    date->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(date, u"2026.02.30"_s);
    // Neither Tab nor Return may leave the box while its text is no date.
    for (const Qt::Key leave : {Qt::Key_Tab, Qt::Key_Return}) {
        press(leave);
        EXPECT_TRUE(date->hasFocus()) << leave;
    }
    EXPECT_THAT(date->toolTip(), HasText(u"对不起，【日期】中的【2026.02.30】不是日期"_s))
        << "whole, however narrow the box";
    // The notice is about the date and not the button's own one: the open entry is checked before
    // the button's step runs, and stops it.
    desk.willBeTold(u"对不起，【日期】中的【2026.02.30】不是日期"_s);
    click("refuse");
    EXPECT_TRUE(date->hasFocus());
    EXPECT_EQ(date->text(), u"2026.02.30"_s);

    // Mended in place: the last digit goes, and the clerk types the right one.
    press(Qt::Key_End);
    press(Qt::Key_Backspace);
    press(Qt::Key_Backspace);
    QTest::keyClicks(date, u"28"_s);
    press(Qt::Key_Tab);
    EXPECT_EQ(date->date(), QDate(2026, 2, 28));
    EXPECT_EQ(date->toolTip(), QString());

    date->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(date, u"1985x"_s);
    press(Qt::Key_Escape);
    EXPECT_EQ(date->text(), u"2026.02.28"_s);
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Delete);
    press(Qt::Key_Tab);
    EXPECT_EQ(date->text(), u"2026.02.28"_s) << "a picker that cannot be blank keeps its date";
    // The button's own refusal comes through now, which shows that no faulty entry is left in the
    // way.
    desk.willBeTold(u"不行"_s);
    click("refuse");
}

TEST_F(Kit, APickerTakesTheTypedDatesOfItsYearsAndRefusesEveryOtherTextNamingItsBox)
{
    auto* date = find<DatePicker>("date");
    // The accessible name takes the place of the form's label in the notice.
    date->setAccessibleName(u"入职时间"_s);
    for (const auto& [typed, stored] : typedDateCases) {
        SCOPED_TRACE(typed.toString().toStdString());
        date->setDate({2026, 3, 31});
        date->setFocus(Qt::TabFocusReason);
        keys(date, typed);
        press(Qt::Key_Tab);
        // A case without a stored date is one the picker has to refuse, keeping both the focus and
        // the text exactly as typed.
        if (stored != nullptr) {
            EXPECT_EQ(date->date(), QDate::fromString(QLatin1String(stored), Qt::ISODate));
            EXPECT_FALSE(date->hasFocus());
            continue;
        }
        EXPECT_TRUE(date->hasFocus());
        EXPECT_EQ(date->text(), typed);
        desk.willBeTold(u"对不起，【入职时间】中的【%1】不是"_s.arg(typed));
        click("refuse");
        press(Qt::Key_Escape);
        EXPECT_EQ(date->text(), u"2026.03.31"_s);
    }
    // Neither the arrows nor the calendar go beyond the years that may be typed.
    date->setDate({1900, 1, 1});
    date->setFocus(Qt::TabFocusReason);
    // Home puts the cursor on the year, the first part of the text, so Down would step to 1899.
    press(Qt::Key_Home);
    press(Qt::Key_Down);
    EXPECT_EQ(date->date(), QDate(1900, 1, 1));
    EXPECT_EQ(date->calendarWidget()->minimumDate(), QDate(1900, 1, 1));
    EXPECT_EQ(date->calendarWidget()->maximumDate(), QDate(3000, 12, 31));
}

TEST_F(Kit, ADateShownOutsideTheTypedYearsStaysAsItStandsUntilAnotherIsTyped)
{
    auto* date = find<DatePicker>("date");
    // The picker's own years are 1900 to 3000; these dates lie before and after them. They come
    // from showDate, which shows a stored date as it is.
    for (const QDate stored : {QDate(50, 1, 1), QDate(1850, 6, 30), QDate(3500, 12, 31)}) {
        SCOPED_TRACE(dateText(stored).toStdString());
        date->showDate(stored);
        EXPECT_EQ(date->text(), dateText(stored));
        date->setFocus(Qt::TabFocusReason);
        for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Right, Qt::Key_PageUp})
            press(key);
        // Leaving the box and passing through it once more must not turn the shown date into the
        // nearest one the box can hold.
        press(Qt::Key_Tab);
        find("text")->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        EXPECT_EQ(date->text(), dateText(stored));
        EXPECT_EQ(date->shownDate(), stored);
        // Taking over all entries of the window, with nothing typed, must leave the date alone
        // too.
        TypedEntry::takeEntries(date->window());

        // Emptied, it keeps its date; Escape brings it back after a wrong entry.
        date->setFocus(Qt::TabFocusReason);
        press(Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_Delete);
        press(Qt::Key_Tab);
        EXPECT_EQ(date->shownDate(), stored);
        date->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(date, u"0050.01.02"_s);
        press(Qt::Key_Escape);
        EXPECT_EQ(date->text(), dateText(stored));
        EXPECT_EQ(date->shownDate(), stored);
    }
    date->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(date, u"1985/3/15"_s);
    press(Qt::Key_Tab);
    EXPECT_EQ(date->shownDate(), QDate(1985, 3, 15));
    EXPECT_EQ(date->text(), u"1985.03.15"_s);

    // Picked in the calendar, the first day the box holds replaces a stored date before it, though the box
    // already stands on that day in its place.
    date->showDate(QDate(50, 1, 1));
    // Eight pixels from the right edge lies the arrow that opens the calendar.
    QTest::mouseClick(date, Qt::LeftButton, {}, {date->width() - 8, date->height() / 2});
    auto* calendar = date->calendarWidget();
    ASSERT_TRUE(calendar->isVisible());
    // Return picks the day the calendar stands on. The box's own date does not change by this, so
    // a change of date cannot be what reports the choice.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_EQ(date->shownDate(), QDate(1900, 1, 1));
    EXPECT_EQ(date->text(), u"1900.01.01"_s);
}

TEST_F(Kit, APickerThatOffersItTakesAMonthAndDayInTheYearShown)
{
    auto* date = find<DatePicker>("date");
    // Month and day take the year shown, 2026. That year has no 29 February, so 02.29 is expected
    // in 2024, the last leap year before it. An empty date marks a text that is refused either
    // way.
    const std::pair<QString, QDate> cases[] = {
        {u"12.29"_s, {2026, 12, 29}},
        {u"1229"_s, {2026, 12, 29}},
        {u"12-29"_s, {2026, 12, 29}},
        {u"12/29"_s, {2026, 12, 29}},
        {u"02.29"_s, {2024, 2, 29}},
        {u"1985.03.15"_s, {1985, 3, 15}},
        {u"12.32"_s, {}},
        {u"12.29日"_s, {}},
    };
    for (const bool offered : {false, true}) {
        date->takeMonthDay(offered);
        for (const auto& [typed, taken] : cases) {
            SCOPED_TRACE(typed.toStdString());
            date->setDate({2026, 3, 31});
            date->setFocus(Qt::TabFocusReason);
            keys(date, typed);
            press(Qt::Key_Tab);
            // Only the full date among the cases has ten characters. It is taken whether or not
            // the short form is offered.
            const bool isWhole = typed.size() == 10;
            if (taken.isValid() && (offered || isWhole)) {
                EXPECT_EQ(date->date(), taken);
                continue;
            }
            EXPECT_TRUE(date->hasFocus());
            // Clears the refused text, so that the next case starts from a sound entry.
            press(Qt::Key_Escape);
        }
    }
}

TEST_F(Kit, ADropDownLearnsWhatWasTypedAsItWasTyped)
{
    // Differs from the existing choice only in case. A combo box's usual completion ignores case
    // and would turn it into ABC.
    type("combo", u"abc");
    press(Qt::Key_Tab);
    EXPECT_EQ(text("combo"), u"abc"_s);
    EXPECT_EQ(find<ComboBox>("combo")->choices(), (QStringList{u"ABC"_s, u"abc"_s}));
}

TEST_F(Kit, AnUntouchedMemoKeepsItsLineEnds)
{
    screen->memo->setValue(u"一\r二\n三"_s);
    // The text editor keeps line ends in a form of its own, so an untouched memo has to give back
    // the original value. Once edited, every line end becomes CR LF.
    EXPECT_EQ(screen->memo->value(), u"一\r二\n三"_s);
    type("memo", u"一\n二");
    EXPECT_EQ(screen->memo->value(), u"一\r\n二"_s);
}

TEST_F(Kit, AnOverlayGivesTheFocusBack)
{
    auto* overlay = new Overlay(screen, "overlay");
    fill(overlay, new TextBox("inside"));
    // Puts the focus on a box other than the first, so that its return cannot be mistaken for the
    // screen's default.
    type("combo", u"甲");
    overlay->show();
    type("inside", u"乙");
    overlay->hide();
    EXPECT_TRUE(find("combo")->hasFocus());
}

TEST_F(Kit, AScreenOpensCentredWithinItsRoomAndLocksWhenTheItemsChange)
{
    screen->list->setRows(store().employees(), {3, 1}, {0, 1});
    clickRow("list", 1);
    EXPECT_EQ(screen->list->text(*screen->list->chosenRow(), 1), u"刘堃"_s);
    screenshot("kit");
    const QRect room = workspace().viewport()->rect();
    // Two pixels allow for rounding when odd sizes are halved.
    EXPECT_LE((workspace().activeSubWindow()->geometry().center() - room.center()).manhattanLength(), 2);

    addItems({store::itemColumn(u"爱好", store::ItemKind::Text)});
    // An expired screen shuts its controls, and closeExpired is the way out.
    EXPECT_FALSE(isEnabled("refuse"));
    click("closeExpired");
    EXPECT_EQ(workspace().screens().size(), 0);
}

TEST_F(Kit, ScreensOpenedOneAfterAnotherLeaveEveryTitleInSightAndCtrlF4ClosesTheOneInFront)
{
    const QRect room = workspace().viewport()->rect();
    const auto titlesInSight = [&] {
        QStringList hidden;
        for (const QMdiSubWindow* window : workspace().subWindowList()) {
            if (!room.contains(window->geometry()))
                hidden.append(u"%1 outside"_s.arg(window->geometry().top()));
            // Where the title's text begins.
            const QPoint title = window->geometry().topLeft() + QPoint(40, window->widget()->y() / 2);
            // childAt gives the topmost widget at the point. If that is neither this window nor
            // something inside it, another window covers the title.
            const QWidget* there = workspace().viewport()->childAt(title);
            if (!there || (there != window && !window->isAncestorOf(there)))
                hidden.append(u"%1 covered"_s.arg(window->geometry().top()));
        }
        return hidden.join(u", "_s);
    };
    for (const QSize size : {QSize(400, 200), QSize(1000, 560), QSize(600, 300), QSize(3000, 3000)}) {
        open<SampleScreen>(size);
        EXPECT_EQ(titlesInSight(), QString()) << size.width();
    }
    screenshot("kit-placement");
    // The last size is larger than the workspace and is cut down to it.
    EXPECT_EQ(workspace().activeSubWindow()->width(), room.width());

    click("text");
    press(Qt::Key_F4, Qt::ControlModifier);
    press(Qt::Key_W, Qt::ControlModifier);
    // The fixture's screen and four more make five, and the two shortcuts close one each.
    EXPECT_EQ(workspace().screens().size(), 3);
}

TEST_F(Kit, AScreenWhoseFirstBoxIsShutOpensWithTheFocusOnTheFirstControlAtWork)
{
    // With its text box shut, the screen has to pass on to the date, the next in the form.
    const QWidget* focused = open<ShutScreen>()->focusWidget();
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(find("date")->isAncestorOf(focused)) << focused->objectName().toStdString();
}

TEST_F(Kit, ASlowCheckAnswersForTheLatestContentAloneAndSkipsWhatWasDroppedBeforeItBegan)
{
    // One thread, so that a check started while another runs waits for it.
    QThreadPool& pool = *QThreadPool::globalInstance();
    const int threads = pool.maxThreadCount();
    pool.setMaxThreadCount(1);
    // Restores the shared pool even if the test ends early, since other tests use it too.
    const auto restore = qScopeGuard([&] { pool.setMaxThreadCount(threads); });

    LatestCheck check;
    QStringList answers;
    QObject::connect(&check, &LatestCheck::answered, [&] {
        try {
            // answer() throws again what the check threw, so a failure is recorded like an answer.
            answers.append(check.answer() ? u"yes"_s : u"no"_s);
        } catch (const Failure& failure) {
            answers.append(QString::fromStdString(failure.what()));
        }
    });
    std::mutex guard;
    QStringList checked;
    std::atomic<bool> released = false;
    const LatestCheck::Check slow = [&](const QString& content) {
        {
            const std::scoped_lock lock(guard);
            checked.append(content);
        }
        // Holds the first check on the only thread until the test lets go, so the later ones have
        // to wait.
        while (!released)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return content == u"abc";
    };
    check.start(slow, u"a"_s);
    while (checked.isEmpty())
        std::this_thread::yield();
    check.start(slow, u"ab"_s);
    check.start(slow, u"abc"_s);
    EXPECT_TRUE(check.isRunning());
    released = true;
    finishChecks();
    // "a" had begun and ran to its end, but its answer was out of date and is not reported. "ab"
    // was replaced by "abc" before it began, so it never ran.
    EXPECT_EQ(checked, (QStringList{u"a"_s, u"abc"_s}));
    EXPECT_EQ(answers, QStringList{u"yes"_s});
    EXPECT_FALSE(check.isRunning());

    check.start(slow, u"abc"_s);
    // A stopped check reports nothing, even if it runs to its end.
    check.stop();
    finishChecks();
    EXPECT_EQ(answers.size(), 1);

    // What a check throws reaches the thread that asks for the answer.
    check.start([](const QString&) -> bool { throw Failure(u"no key"_s); }, u"a"_s);
    finishChecks();
    EXPECT_EQ(answers, (QStringList{u"yes"_s, u"no key"_s}));
}

} // namespace
} // namespace tolvenar::test
