/*
 * Drives the condition screen through its widgets. A test picks an item and types a value in rows
 * condition1 to condition5, clicks confirm, then reads the caption in Label_jltj and the names
 * listed. The helpers set() and states() write one row and sum up all five, so a whole change of
 * state is compared as one string. Order matters throughout: a row opens only once the row before
 * it has its value. The last test builds on BrowseTest directly, because its long items must exist
 * before the screen opens.
 */
#include "browse_fixture.h"
#include "support/long_names.h"
#include "ui/boxes.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QInputMethodEvent>
#include <QPushButton>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolTip>

namespace tolvenar::test {
namespace {

class Conditions : public BrowseTest {
protected:
    void SetUp() override
    {
        useSample();
        open<browse::ConditionScreen>();
    }

    static QByteArray box(int row, const char* name)
    {
        // Row 2 and "item" give "condition2/item", the path by which pick, type and find reach a
        // box.
        return "condition" + QByteArray::number(row) + '/' + name;
    }

    /// The item and value box of each row: "o" is open, "L" locked and "-" disabled.
    QString states()
    {
        QString text;
        for (int row = 1; row <= 5; ++row) {
            for (const char* name : {"item", "value"}) {
                const auto* shown = find<ui::ChoiceBox>(box(row, name));
                // Enabled is asked first, so a box that is both disabled and read-only counts as
                // "-".
                text += !shown->isEnabled() ? u'-' : shown->isReadOnly() ? u'L' : u'o';
            }
            text += u' ';
        }
        // Every row adds two marks and a space, and trimming drops the last space: a fresh screen
        // reads "o- -- -- -- --".
        return text.trimmed();
    }

    void set(int row, QStringView item, QStringView value)
    {
        // The item has to come first, since the value box stays disabled until its row has an
        // item. Afterwards the focus is still in the value box, so the row is not yet locked.
        pick(box(row, "item"), item);
        type(box(row, "value"), value);
    }
};

TEST_F(Conditions, RowsOpenInTurnAndAllMustHold)
{
    EXPECT_EQ(states(), u"o- -- -- -- --"_s);
    // Joined by "or" under EXPECT_FALSE, the check demands that both buttons are off.
    EXPECT_FALSE(isEnabled("confirm") || isEnabled("restart"));

    pick(box(1, "item"), u"性别");
    EXPECT_EQ(states(), u"Lo -- -- -- --"_s);
    EXPECT_FALSE(isEnabled("List1") || isEnabled("Command2"));
    EXPECT_EQ(text("Text1"), u"徐强"_s);
    EXPECT_EQ(find<ui::ComboBox>(box(1, "value"))->choices(), (QStringList{u"男"_s, u"女"_s}));
    pick(box(1, "value"), u"女");
    // A value picked from the list settles the row at once, whereas the typed value of row 2 stays
    // open until the focus leaves it.
    EXPECT_EQ(states(), u"LL o- -- -- --"_s);

    set(2, u"手机号码", u"133");
    EXPECT_EQ(states(), u"LL Lo o- -- --"_s);
    // Tab takes the focus out of the value box, which turns row 2 from "Lo" to "LL".
    press(Qt::Key_Tab);
    EXPECT_EQ(states(), u"LL LL o- -- --"_s);
    click("confirm");
    EXPECT_EQ(text("Label_jltj"), u"浏览条件：性别为【女】和手机号码为【133】"_s);
    EXPECT_EQ(listed(), u"刘堃 黄娟喆 胡明超 徐华"_s);
    // After an output confirm stays off until a condition changes.
    EXPECT_FALSE(isEnabled("confirm"));

    set(3, u"个人简历", u"第13车间");
    set(4, u"学历", u"研究生");
    // An item can be used once, so the four taken by rows 1 to 4 are missing from the choices of
    // row 5.
    EXPECT_EQ(find<ui::ChoiceBox>(box(5, "item"))->choices().size(), store().employees().columnCount() - 4);
    set(5, u"姓名", u"华");
    click("confirm");
    // Row 5 has no row after it, and its value box is still open after the output.
    EXPECT_EQ(states(), u"LL LL LL LL Lo"_s);
    EXPECT_EQ(
        text("Label_jltj"),
        u"浏览条件：性别为【女】、手机号码为【133】、个人简历为【第13车间】、学历为【研究生】和姓名为【华】"_s);
    EXPECT_EQ(listed(), u"徐华"_s);
    screenshot("browse-conditions");

    click("restart");
    EXPECT_EQ(states(), u"o- -- -- -- --"_s);
    // The four texts are joined, so the sum is empty only if each of them is.
    EXPECT_EQ(text("Label_jltj") + listed() + text("Text1") + text(box(5, "value")), QString());
    EXPECT_EQ(find<ui::ChoiceBox>(box(1, "item"))->choices(), columnNames(store().employees()));
}

TEST_F(Conditions, AGapAmongTheRowsRunsNoQuery)
{
    set(1, u"性别", u"男");
    set(2, u"民族", u" ");
    // The blank value of row 2 is the last one here, so it is left out and the caption names row 1
    // alone.
    click("confirm");
    EXPECT_EQ(text("Label_jltj"), u"浏览条件：性别为【男】"_s);

    set(3, u"学历", u"本科");
    // With row 3 filled, the blank row 2 has become a gap: the message replaces the caption and
    // the list is emptied.
    click("confirm");
    EXPECT_EQ(text("Label_jltj") + listed(), u"系统没有您要浏览的资料！"_s);
    EXPECT_FALSE(isEnabled("List1") || isEnabled("Command2"));
    closeScreen();
    // The list shows nobody, yet the table left on disk must still hold four rows.
    EXPECT_EQ(onDisk(store::tables::qirn_llzk).rowCount(), 4);
}

TEST_F(Conditions, ACharacterThatNoTableHoldsIsNamedRatherThanFindingNobody)
{
    set(1, u"性别", u"男");
    click("confirm");
    // Kept to prove that the refused confirm below leaves the earlier caption and list as they
    // were.
    const QString shown = text("Label_jltj") + listed();
    set(2, u"个人简历", u"第13车间䶮");
    desk.willBeTold(
        u"对不起，【个人简历】中的字符【䶮】(U+4DAE)不在本系统使用的GBK字库中，本系统的资料中不会有这个字符");
    click("confirm");
    EXPECT_EQ(text("Label_jltj") + listed(), shown);
    // Confirm stays on, so the value can be corrected and tried again.
    EXPECT_TRUE(isEnabled("confirm"));
}

TEST_F(Conditions, ADateItemIsMatchedByYearAndByMonthAndDayUnlessZero)
{
    pick(box(1, "item"), u"出生年月");
    EXPECT_EQ(find<QSpinBox>(box(1, "year"))->value(), 2026);
    // Zero for month and day leaves both open, so the year 1966 alone finds two people.
    type(box(1, "year"), u"1966");
    type(box(1, "month"), u"0");
    type(box(1, "day"), u"0");
    click("confirm");
    EXPECT_EQ(text("Label_jltj") + listed(), u"浏览条件：出生年月为【1966年00月00日】刘堃 刘梅"_s);
    screenshot("browse-conditions-date");

    // The month is still 0, so day 29 counts in any month. 刘堃, born 1966.08.30, drops out and 刘梅
    // remains.
    type(box(1, "day"), u"29");
    click("confirm");
    EXPECT_EQ(listed(), u"刘梅"_s);
}

TEST_F(Conditions, ADateIsTakenAsTypedEvenAsItWasOrRefusedByItsRow)
{
    pick(box(1, "item"), u"出生年月");
    // Each entry breaks one part of the date: a year too short, a year too long, the letter O in
    // place of a zero, and a day above 31.
    const std::tuple<const char*, QStringView, QStringView> refusals[] = {
        {"year", u"85", u"【浏览条件设定之一】中的年份【85】不是1900到3000之间的整数"},
        {"year", u"19661", u"年份【19661】"},
        {"month", u"1O", u"【浏览条件设定之一】中的月份【1O】不是0到12之间的整数"},
        {"day", u"32", u"日【32】不是0到31之间的整数"},
    };
    for (const auto& [part, typed, refusal] : refusals) {
        typeRefused(box(1, part), typed, "confirm", refusal);
        // Escape gives up the refused entry, so the next part is tried on a date without a fault.
        press(Qt::Key_Escape);
    }
    type(box(1, "year"), u"1966");
    type(box(1, "month"), u"0");
    type(box(1, "day"), u"0");
    // QPushButton::click() does not move the focus as a mouse click can, so the day box keeps it.
    find<QPushButton>("confirm")->click();
    settle();
    ASSERT_FALSE(isEnabled("confirm"));

    // Typed again as it stands, where the focus already is.
    type(box(1, "day"), u"0");
    // The day is 0 as before, yet typing it again and pressing Return counts as a change and
    // enables confirm.
    press(Qt::Key_Return);
    EXPECT_TRUE(isEnabled("confirm"));
}

TEST_F(Conditions, ChangingRowOneAfterAnOutputEnablesConfirmWhereTheFocusAlreadyIs)
{
    // Confirms without taking the focus from the box being edited. What follows depends on confirm
    // being off, or its return could not be seen.
    const auto confirmStayingPut = [this] {
        find<QPushButton>("confirm")->click();
        settle();
        ASSERT_FALSE(isEnabled("confirm"));
    };

    pick(box(1, "item"), u"姓名");
    type(box(1, "value"), u"刘");
    confirmStayingPut();
    EXPECT_EQ(listed(), u"刘堃 刘梅 刘明"_s);
    // Commits text as an input method does, with no key events. It reaches the value box, which
    // kept the focus, and turns 刘 into 刘明.
    QInputMethodEvent typing;
    typing.setCommitString(u"明"_s);
    QApplication::sendEvent(QApplication::focusWidget(), &typing);
    settle();
    EXPECT_TRUE(isEnabled("confirm"));
    EXPECT_EQ(states(), u"Lo o- -- -- --"_s);
    find<QPushButton>("confirm")->click();
    settle();
    EXPECT_EQ(listed(), u"刘明"_s);

    click("restart");
    pick(box(1, "item"), u"出生年月");
    type(box(1, "year"), u"1966");
    type(box(1, "month"), u"0");
    confirmStayingPut();
    // The month box was typed in last and has the focus, so the Up key steps the month.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    settle();
    EXPECT_TRUE(isEnabled("confirm") && isEnabled("restart"));
}

TEST_F(Conditions, StartOverWhenTheItemsChange)
{
    set(1, u"学历", u"本科");
    // The item in use disappears, so the rows are cleared and row 1 offers the columns that
    // remain.
    dropItem(u"学历");
    EXPECT_EQ(states(), u"o- -- -- -- --"_s);
    EXPECT_EQ(find<ui::ChoiceBox>(box(1, "item"))->choices(), columnNames(store().employees()));
}

} // namespace
} // namespace tolvenar::test

namespace tolvenar::test {
namespace {

TEST_F(BrowseTest, AConditionOnALongItemOffersAndShowsItsNameWhole)
{
    useSample();
    const QString& chinese = longChineseItem;
    const QString& latin = longLatinItem;
    // The items are added before the screen opens, so its boxes are filled with the long names
    // from the start.
    addItems(
        {store::itemColumn(chinese, store::ItemKind::Text), store::itemColumn(latin, store::ItemKind::Text)});
    open<browse::ConditionScreen>();
    auto* item = find<ui::ChoiceBox>("condition1/item");
    item->showPopup();
    const QAbstractItemView* list = item->view();
    for (const QString& name : {chinese, latin}) {
        const int row = int(item->choices().indexOf(name));
        // The open list must be at least as wide as the entry wants to be, or the name would be
        // cut.
        EXPECT_GE(list->viewport()->width(), list->sizeHintForIndex(list->model()->index(row, 0)).width());
    }
    screenshot("browse-conditions-long-list");
    item->hidePopup();
    // Once chosen, each stays whole in its tip, also while its row is locked.
    pick("condition1/item", chinese);
    // Row 2 opens only when row 1 has a value, so any text will do here.
    type("condition1/value", u"甲");
    pick("condition2/item", latin);
    for (const auto& [box, name] : {std::pair("condition1/item", chinese), {"condition2/item", latin}}) {
        auto* chosen = find<ui::ChoiceBox>(box);
        // The tip matters only where the box cuts the name, so the test first makes sure that it
        // does.
        EXPECT_TRUE(chosen->isCut());
        QHelpEvent hover(QEvent::ToolTip, {5, 5}, chosen->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(chosen, &hover);
        // The tip is read as HTML and reduced to plain text, so markup or line wrapping tags do
        // not disturb the comparison.
        EXPECT_EQ(QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText(), name);
    }
    screenshot("browse-conditions-long-chosen");
}

} // namespace
} // namespace tolvenar::test
