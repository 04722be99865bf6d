/*
 * Types into number boxes on a small screen and checks when an entry is taken, refused or given
 * back. The fixture opens the screen with 2026-12-30 and 365; a test types through `typeAfterTab`,
 * leaves the box or clicks "save", and then compares the box, the message told by the desk and
 * what the screen recorded. The save step stores the date in `saved`, so an invalid `saved` shows
 * that the step was refused before it ran. An expected message is announced to the desk before the
 * click that causes it.
 */
#include "support/screen_fixture.h"
#include "ui/date_boxes.h"
#include "ui/screen.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace tolvenar::test {
namespace {

using namespace ui;

// `QAbstractSpinBox::lineEdit()` is protected, so the line edit is looked up as a child.
QLineEdit* lineOf(const QSpinBox* box)
{
    return box->findChild<QLineEdit*>();
}

/// A date and a count, each read by a step as a screen reads them.
class SpinnerScreen : public Screen {
public:
    explicit SpinnerScreen(const Context& context) : Screen(context, "spinners", u"数字")
    {
        // The refusal messages quote these two names in 【】, so the expected texts in the tests
        // must change along with them.
        date->setCaption(u"竞赛时间"_s);
        count->setAccessibleName(u"在岗天数"_s);
        // Records each signal in order, which lets a test see repeated and intermediate values as
        // well as the last one.
        connect(count, &Spinner::given, this, [this](int value) { givenCounts.append(value); });
        connect(date, &DateSpinners::given, this, [this] { givenDates.append(date->date()); });
        setBody(Column{
            Form{{u"竞赛时间：", date}, {u"在岗天数：", count}},
            Row{button(u"保存", "save", [this] { saved = date->date(); }), stretch},
        });
    }

    // The boxes are made by member initialisers, so they exist before the constructor body
    // connects them and lays them out.
    DateSpinners* date = new DateSpinners("date", {2026, 12, 30});
    // With the largest int as its upper end, the range is told as "1 or greater" instead of
    // between two numbers.
    Spinner* count = spinner("count", 1, std::numeric_limits<int>::max(), 365);
    QDate saved;
    QList<int> givenCounts;
    QList<QDate> givenDates;
};

class Spinners : public ScreenTest {
protected:
    void SetUp() override
    {
        useSample();
        screen = open<SpinnerScreen>();
    }

    /// Types into a spinner that has just taken the focus by Tab, as a clerk does.
    void typeAfterTab(QSpinBox* box, QStringView keys)
    {
        // Empty `keys` just move the focus. The Tab reason matters: it selects the number, so the
        // first key replaces it.
        box->setFocus(Qt::TabFocusReason);
        for (const QChar key : keys) {
            // A key click can carry ASCII here; a character such as 年 has no Latin-1 form and
            // arrives as an input method commit.
            if (key.unicode() < 0x80) {
                QTest::keyClick(box, key.toLatin1());
                continue;
            }
            QInputMethodEvent input;
            input.setCommitString(key);
            QApplication::sendEvent(box, &input);
        }
    }

    SpinnerScreen* screen = nullptr;
};

TEST_F(Spinners, WhatIsTypedIsTakenWholeOrRefusedByTheStepNamingTheBox)
{
    // For the year typed as 85 this yields 对不起，【竞赛时间】中的年份【85】不是1900到3000之间的整数.
    const auto refusal = [](QStringView part, QStringView typed, QStringView range) {
        return u"对不起，【竞赛时间】中的%1【%2】不是%3之间的整数"_s.arg(part, typed, range);
    };
    struct Case {
        const char* box;
        QStringView keys;
        QString refused; ///< empty when the date is taken
        QDate saved;
    };
    // The refused entries cover numbers outside the range, the letter O in place of a zero, and a
    // unit typed after the number. Spaces around a number and a leading zero are accepted.
    const Case cases[] = {
        {"year", u"85", refusal(u"年份", u"85", u"1900到3000"), {}},
        {"year", u"1899", refusal(u"年份", u"1899", u"1900到3000"), {}},
        {"year", u"3001", refusal(u"年份", u"3001", u"1900到3000"), {}},
        {"year", u"2O26", refusal(u"年份", u"2O26", u"1900到3000"), {}},
        {"year", u"1985年", refusal(u"年份", u"1985年", u"1900到3000"), {}},
        {"month", u"13", refusal(u"月份", u"13", u"1到12"), {}},
        {"day", u"1O", refusal(u"日", u"1O", u"1到31"), {}},
        {"day", u"0", refusal(u"日", u"0", u"1到31"), {}},
        {"year", u"1985", {}, {1985, 12, 28}},
        {"year", u" 1985 ", {}, {1985, 12, 28}},
        {"month", u"02", {}, {2026, 2, 28}},
        {"year", u"2026", {}, {2026, 12, 28}},
    };
    for (const Case& one : cases) {
        // Each case starts from day 28, which exists in every month, so typing 02 as the month
        // still gives a valid date.
        screen->date->setDate({2026, 12, 28});
        auto* box = find<QSpinBox>(one.box);
        typeAfterTab(box, one.keys);
        press(Qt::Key_Tab);
        // Cleared before the click, so that a date left from the case before cannot pass for a new
        // one.
        screen->saved = {};
        if (one.refused.isEmpty()) {
            click("save");
            EXPECT_EQ(screen->saved, one.saved) << one.keys.toString();
            continue;
        }
        EXPECT_TRUE(box->hasFocus()) << "Tab leaves the box only once it holds a number it takes";
        // Tab is held back by a bad entry but a click elsewhere is not, so the refusal has to come
        // from the step.
        find("count")->setFocus(Qt::MouseFocusReason);
        EXPECT_EQ(box->text(), one.keys.toString()) << "left by a click, the entry stays in sight";
        EXPECT_THAT(box->toolTip(), HasText(one.refused)) << "whole, however narrow the box";
        desk.willBeTold(one.refused);
        click("save");
        EXPECT_FALSE(screen->saved.isValid()) << one.keys.toString();
        EXPECT_TRUE(box->hasFocus());
        EXPECT_EQ(lineOf(box)->selectedText(), box->text()) << "typing replaces the refused entry";
        press(Qt::Key_Escape);
        // Joining the two texts checks both at once: "2026" plus an empty tooltip equals the
        // value, while a leftover refusal would make it longer.
        EXPECT_EQ(box->text() + box->toolTip(), QString::number(box->value()));
        click("save");
        EXPECT_EQ(screen->saved, QDate(2026, 12, 28)) << one.keys.toString();
    }
}

TEST_F(Spinners, DigitsTypedAfterTheNumberAreKeptAndAFullWidthNumberIsTaken)
{
    auto* year = find<QSpinBox>("year");
    typeAfterTab(year, {});
    // End drops the selection made by the focus, so the digits are appended: 2026 and 1985 become
    // 20261985.
    press(Qt::Key_End);
    QTest::keyClicks(year, u"1985"_s);
    EXPECT_EQ(year->text(), u"20261985"_s);
    desk.willBeTold(u"【竞赛时间】中的年份【20261985】不是1900到3000之间的整数");
    click("save");

    QInputMethodEvent fullWidth;
    fullWidth.setCommitString(u"１９８５"_s);
    // The refused step has left the whole entry selected, so this commit replaces 20261985 instead
    // of adding to it.
    QApplication::sendEvent(year, &fullWidth);
    click("save");
    EXPECT_EQ(screen->saved, QDate(1985, 12, 30));
    EXPECT_EQ(year->text(), u"1985"_s);
}

TEST_F(Spinners, TheFocusByTabOrClickSelectsTheNumberSoThatTypingReplacesIt)
{
    auto* month = find<QSpinBox>("month");
    find("year")->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab);
    ASSERT_TRUE(month->hasFocus());
    EXPECT_EQ(lineOf(month)->selectedText(), u"12"_s);

    auto* day = find<QSpinBox>("day");
    const QPoint middle = lineOf(day)->rect().center();
    day->setFocus(Qt::MouseFocusReason);
    // A real click first gives the focus and then presses in the line edit; both steps are played
    // here. The press must not undo the selection, or 7 would be inserted into the old number.
    QTest::mouseClick(lineOf(day), Qt::LeftButton, {}, middle);
    QTest::keyClicks(day, u"7"_s);
    EXPECT_EQ(day->text(), u"7"_s);

    // A second click into a box that has the focus places the cursor.
    QTest::mouseClick(lineOf(day), Qt::LeftButton, {}, middle);
    EXPECT_FALSE(lineOf(day)->hasSelectedText());
    press(Qt::Key_Tab);
    EXPECT_EQ(day->value(), 7);

    // One notch upwards, which would turn 7 into 8 if the box took it.
    QWheelEvent turned(day->rect().center(), day->mapToGlobal(day->rect().center()), {}, {0, 120},
                       Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(day, &turned);
    EXPECT_EQ(day->value(), 7) << "a wheel turned over a box without the focus";
}

TEST_F(Spinners, AnEntryOutlivesItsPageBeingHiddenAndADateStoredOutOfRangeShowsAsItIs)
{
    auto* year = find<QSpinBox>("year");
    typeAfterTab(year, u"85");
    find("count")->setFocus(Qt::MouseFocusReason);
    screen->date->hide();
    screen->date->show();
    settle();
    EXPECT_EQ(year->text(), u"85"_s);
    // This is a part of the full message, enough to name the box and the entry.
    desk.willBeTold(u"年份【85】");
    click("save");

    typeAfterTab(year, u"85");
    press(Qt::Key_Tab);
    ASSERT_TRUE(year->property("badEntry").toBool());
    // These are the numbers the boxes already hold, so the bad entry must end even though no value
    // changes.
    screen->date->setParts(2026, 12, 30);
    EXPECT_FALSE(year->property("badEntry").toBool()) << "a date set from outside ends the entry";
    EXPECT_EQ(year->text(), u"2026"_s);
    click("save");
    // The 30th of February fits in no QDate, so the three parts are set one by one. The year lies
    // below what may be typed and is still shown unchanged.
    screen->date->setParts(50, 2, 30);
    EXPECT_EQ(year->text() + u'.' + find<QSpinBox>("month")->text() + u'.' + find<QSpinBox>("day")->text(),
              u"50.2.30"_s);
    year->setFocus(Qt::TabFocusReason);
    // A plain step up from 50 would give 51, which could not be typed.
    press(Qt::Key_Up);
    EXPECT_EQ(year->value(), DateSpinners::firstYear) << "the arrows go to what may be typed";
    screen->date->setParts(0, 0, 0);
    EXPECT_TRUE(screen->date->isZero());
}

TEST_F(Spinners, TheNumberShownTypedAgainIsGivenOnceAndEscapeGivesBackTheNumberBefore)
{
    for (const Qt::Key leave : {Qt::Key_Return, Qt::Key_Tab}) {
        typeAfterTab(find<QSpinBox>("year"), u"2026");
        press(leave);
        // Exactly one signal is expected for typing and leaving together. The beginnings 2, 20 and
        // 202 are below the range of years and must give nothing.
        EXPECT_EQ(screen->givenDates, QList<QDate>{QDate(2026, 12, 30)}) << leave;
        screen->givenDates.clear();
    }

    typeAfterTab(screen->count, u"30");
    EXPECT_EQ(screen->givenCounts, (QList<int>{3, 30})) << "as the digits make numbers, as they are typed";
    press(Qt::Key_Tab);
    // Leaving the box gives nothing more, since 30 was already given while typing.
    EXPECT_EQ(screen->givenCounts, (QList<int>{3, 30}));

    screen->givenCounts.clear();
    typeAfterTab(screen->count, u"7x");
    press(Qt::Key_Escape);
    EXPECT_EQ(screen->count->value(), 30);
    // The 7 went out before the x spoiled the entry, so Escape has to give 30 again; otherwise a
    // listener would keep 7.
    EXPECT_EQ(screen->givenCounts, (QList<int>{7, 30}));
    typeAfterTab(screen->count, u"0");
    desk.willBeTold(u"对不起，【在岗天数】中的【0】不是1或更大的整数");
    click("save");
}

} // namespace
} // namespace tolvenar::test
