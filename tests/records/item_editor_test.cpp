/*
 * Edits one item for many employees in a grid, cell by cell or with one uniform value, optionally
 * for a range of employees only. Changes stay on the screen until they are saved, and the tests
 * alter the table in between to see that saving finds the right employees and leaves others alone.
 * Choosing an item comes first, since it fills the grid; choosing a range or a uniform value
 * builds on that.
 */
#include "records/item_editor_screen.h"
#include "records_fixture.h"
#include "support/shown_values.h"
#include "support/typed_dates.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QTableView>
#include <QTest>

namespace tolvenar::test {
namespace {

class ItemEditor : public RecordsTest {
protected:
    void SetUp() override { useSample(); }

    // The text must match a listed item exactly, as a miss would give row -1.
    void chooseItem(const QString& item) { clickRow("items", int(listed("items").indexOf(item))); }

    /// Types over the current cell, and presses Enter.
    void enter(const QString& text)
    {
        // The first key opens the cell's editor, which then takes the focus, so the focus widget
        // is asked for again at each character.
        for (qsizetype at = 0; at < text.size(); ++at)
            keys(QApplication::focusWidget(), text.sliced(at, 1));
        press(Qt::Key_Return);
    }

    // Fills only the grid; nothing is stored before save().
    void assign()
    {
        desk.willAnswerYes(u"统一赋值吗？");
        desk.willBeTold(u"赋值完毕！");
        click("assign");
    }

    void save()
    {
        desk.willBeTold(u"员工项目资料保存完毕！");
        click("save");
    }
};

TEST_F(ItemEditor, OnlyChangedLinesAreWritten)
{
    // A twin with the key of an existing employee, whose own value must not be mixed up with the
    // other's.
    addEmployee(u"000003", u"陈平", {{u"职务", u"孪生"}});
    addEmployee(u"0123456789", u"张三");
    open<records::ItemEditorScreen>();
    EXPECT_EQ(text("itemsTitle"), u"编辑项目列表【共有21个】"_s);
    EXPECT_FALSE(isEnabled("save") || isEnabled("rangeItem") || isEnabled("uniform"));
    screenshot("records-items-start");

    chooseItem(u"职务"_s);
    clickRow("grid", 13);
    enter(u"last"_s);
    // Enter in the last row goes on to the first, so this text lands in row 0.
    enter(u"first"_s);
    // Row 1 is opened and left unchanged. It therefore does not count as edited, and the value
    // that another window writes next survives the save.
    press(Qt::Key_F2);
    press(Qt::Key_Return);
    meanwhile([](dbf::Table& employees) { employees.setText(1, employees.columnIndex(u"职务"), u"厂长"); });
    press(Qt::Key_Down);
    press(Qt::Key_F2);
    // The cell is still open when save is clicked, and its text has to be taken along.
    type("cell", u"工程师");
    screenshot("records-items");
    save();

    const QStringList posts = valuesOf(onDisk(store::tables::qirnxszk), u"职务");
    EXPECT_EQ(posts.first(4) + posts.last(2), u"first|厂长||工程师|孪生|last"_s.split(u'|'));
    EXPECT_EQ(text("itemsTitle"), u"编辑项目列表【共21个】"_s);
    EXPECT_FALSE(isEnabled("save") || isEnabled("rangeItem") || isEnabled("uniform"));
}

TEST_F(ItemEditor, HomeAndEndChooseTheFirstAndTheLastItem)
{
    open<records::ItemEditorScreen>();
    chooseItem(u"职务"_s);
    press(Qt::Key_End);
    EXPECT_EQ(text("itemsTitle"), u"编辑项目："_s + listed("items").last());
    press(Qt::Key_Home);
    EXPECT_EQ(text("itemsTitle"), u"编辑项目：员工类别"_s);
}

TEST_F(ItemEditor, AValueFollowsItsEmployeeThroughAReSort)
{
    open<records::ItemEditorScreen>();
    chooseItem(u"职务"_s);
    clickRow("grid", 0);
    enter(u"moved"_s);
    // Leaves only the first two employees, in reverse order. The edit belonged to the first and
    // must now arrive in row 1.
    meanwhile([](dbf::Table& employees) { employees = employees.withRows({1, 0}); });
    save();
    EXPECT_EQ(valuesOf(onDisk(store::tables::qirnxszk), u"职务"), words(u"班长 moved"_s));
}

TEST_F(ItemEditor, ARangeNarrowsByTextDateOrMemo)
{
    addEmployee(u"000013", u"", {{u"学历", u"高中"}});
    open<records::ItemEditorScreen>();
    chooseItem(u"员工类别"_s);
    // Thirteen employees, but the one without a name is not listed.
    EXPECT_EQ(listed("grid").size(), 12);

    pick("rangeItem", u"学历");
    type("rangeText", u"高");
    // A text range compares the whole value, so 高 does not find 高中.
    EXPECT_THAT(listed("grid"), testing::IsEmpty());
    EXPECT_FALSE(isEnabled("save") || isEnabled("uniform"));
    pick("rangeText", u"高中");
    EXPECT_EQ(listed("grid").size(), 3);

    pick("rangeItem", u"出生年月");
    // Choosing another range item does not change the list until a value is given for it.
    EXPECT_EQ(listed("grid").size(), 3);
    find<QDateEdit>("rangeDate")->setDate({1968, 7, 19});
    EXPECT_EQ(listed("grid"), QStringList{u"000001 徐强 离职"_s});

    pick("rangeItem", u"个人简历");
    type("rangeMemo", u"第15车间");
    click("uniform");
    // The line break is dropped, as the item holds a single line.
    type("uniformText", u"调出\n");
    assign();
    EXPECT_EQ(stored(3, u"员工类别"), u"在职"_s);
    save();
    // Rows 3 and 4 were in the range; their neighbours keep their value.
    EXPECT_EQ(valuesOf(store().employees(), u"员工类别").sliced(2, 4), words(u"在职 调出 调出 在职"_s));
}

TEST_F(ItemEditor, ARangeDateTypedAsItIsShownNarrowsTheListAndTheUniformValueReachesOnlyThatRange)
{
    // Born today, which the range date shows when its item is chosen.
    addEmployee(u"000013", u"李今", {{u"员工类别", u"在职"}, {u"出生年月", u"2026.03.18"}});
    open<records::ItemEditorScreen>();
    // Choosing the date item alone must not narrow the list, although the box already shows today,
    // which is the birthday of the new employee.
    const auto byBirthday = [this] {
        chooseItem(u"员工类别"_s);
        pick("rangeItem", u"出生年月");
        EXPECT_EQ(listed("grid").size(), 13);
    };
    // The typed date equals the one shown, so the box sees no change of value. Leaving it with
    // either key must still narrow the list.
    for (const Qt::Key leave : {Qt::Key_Tab, Qt::Key_Return}) {
        byBirthday();
        type("rangeDate", u"2026.03.18");
        press(leave);
        EXPECT_EQ(listed("grid"), QStringList{u"000013 李今 在职"_s}) << leave;
    }
    // Picked in the calendar, where it stands chosen.
    byBirthday();
    auto* picker = find<QDateEdit>("rangeDate");
    // Eight pixels from the right edge lies the button that opens the calendar.
    QTest::mouseClick(picker, Qt::LeftButton, {}, {picker->width() - 8, picker->height() / 2});
    auto* calendar = picker->findChild<QCalendarWidget*>();
    ASSERT_TRUE(calendar && calendar->isVisible());
    // Return accepts the day already chosen, again without a change of date.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    settle();
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_EQ(listed("grid"), QStringList{u"000013 李今 在职"_s});
    click("uniform");
    type("uniformText", u"调出");
    assign();
    save();
    const QList<QStringList> rows = dbfread(store().path(store::tables::qirnxszk.tableFile()));
    const qsizetype column = rows.front().indexOf(u"员工类别"_s);
    QStringList given;
    // The first row holds the column names; field 1 of the others is the name.
    for (const QStringList& row : rows.sliced(1)) {
        if (row.value(column) == u"调出"_s)
            given.append(row.value(1));
    }
    EXPECT_EQ(given, QStringList{u"李今"_s});
}

TEST_F(ItemEditor, DatesAreCheckedAndTodayAsTheUniformValueEmptiesThem)
{
    open<records::ItemEditorScreen>();
    chooseItem(u"工作时间"_s);
    click("uniform");
    screenshot("records-items-date");
    find("uniformDate")->setFocus(Qt::TabFocusReason);
    keys(QApplication::focusWidget(), u"0099.12.31");
    desk.willBeTold(u"【统一赋值】中的【0099.12.31】不是1900年至3000年之间的日期");
    click("assign");
    press(Qt::Key_Escape);
    // Escape has put today back, and today as the uniform value means no date, so this empties the
    // whole column.
    assign();
    clickRow("grid", 0);
    desk.willBeTold(u"【第1行徐强（000001）的工作时间】中的【2001.2.30】不是日期");
    enter(u"2001.2.30"_s);
    EXPECT_EQ(text("cell"), u"2001.2.30"_s);
    type("cell", u"20010228");
    press(Qt::Key_Return);
    save();
    // Joined to one text, the values show that only the corrected cell holds a date.
    EXPECT_EQ(valuesOf(onDisk(store::tables::qirnxszk), u"工作时间").join(QString()), u"2001.02.28"_s);
}

TEST_F(ItemEditor, ACellTakesTheTypedDatesOfTheYearsRefusesOtherTextsByRowAndKeepsADateLeftAsShown)
{
    meanwhile([](dbf::Table& employees) {
        // Set in the table directly, as the screen accepts no year before 1900. Opening and
        // leaving the cell must keep the old date instead of refusing it.
        employees.setDate(1, employees.columnIndex(u"工作时间"), {50, 1, 1});
    });
    open<records::ItemEditorScreen>();
    chooseItem(u"工作时间"_s);
    const QString second = listed("grid").value(1);
    EXPECT_TRUE(second.endsWith(u"0050.01.01"_s)) << second;
    clickRow("grid", 1);
    press(Qt::Key_F2);
    press(Qt::Key_Return);
    clickRow("grid", 2);
    press(Qt::Key_F2);
    press(Qt::Key_Return);

    std::vector<const char*> taken;
    for (int line = 0; const auto& [typed, expected] : typedDateCases) {
        SCOPED_TRACE(typed.toString().toStdString());
        // Only accepted dates move on to the next row; a refused one is escaped and its row used
        // again. From row 3 of twelve there is room for nine accepted cases.
        clickRow("grid", 3 + line);
        if (expected == nullptr) {
            // The notice counts rows from one: the first case stands in grid row 3 and is reported
            // as row 4.
            desk.willBeTold(u"【第%1行"_s.arg(4 + line));
            enter(typed.toString());
            EXPECT_EQ(text("cell"), typed);
            press(Qt::Key_Escape);
            continue;
        }
        enter(typed.toString());
        taken.push_back(expected);
        ++line;
    }
    const QString before = stored(2, u"工作时间");
    save();
    const QList<QStringList> read = dbfread(store().path(store::tables::qirnxszk.tableFile()));
    const qsizetype column = read.value(0).indexOf(u"工作时间"_s);
    EXPECT_EQ(read.value(2).value(column), u"0050-01-01"_s);
    EXPECT_EQ(stored(2, u"工作时间"), before) << "a date entered as it was shown";
    // Index 4 is grid row 3, since dbfread puts the column names at index 0.
    for (size_t line = 0; line < taken.size(); ++line)
        EXPECT_EQ(read.value(4 + int(line)).value(column), QLatin1String(taken[line])) << line;
}

TEST_F(ItemEditor, ACharacterThatGbkLacksIsRefusedWhereItStands)
{
    open<records::ItemEditorScreen>();
    chooseItem(u"职务"_s);
    clickRow("grid", 0);
    press(Qt::Key_F2);
    type("cell", u"科𠮷");
    desk.willBeTold(u"对不起，徐强（000001）的【职务】中的字符【𠮷】(U+20BB7)");
    press(Qt::Key_Return);
    // The refused text stays in the open cell, where the clerk can correct it.
    EXPECT_EQ(text("cell"), u"科𠮷"_s);
    press(Qt::Key_Escape);

    click("uniform");
    type("uniformText", u"䶮");
    desk.willBeTold(u"对不起，统一赋值的【职务】中的字符【䶮】(U+4DAE)");
    click("assign");
    // The refused uniform value has reached neither the table in memory nor the file.
    EXPECT_EQ(valuesOf(store().employees(), u"职务"), valuesOf(onDisk(store::tables::qirnxszk), u"职务"));
    EXPECT_FALSE(valuesOf(store().employees(), u"职务").join(QString()).contains(u"䶮"));
}

TEST_F(ItemEditor, AMemoOpensOnADoubleClick)
{
    open<records::ItemEditorScreen>();
    chooseItem(u"个人简历"_s);
    EXPECT_TRUE(isVisible("memoNote"));
    clickRow("grid", 2);
    EXPECT_THAT(text("uniformText"), HasText(u"2001年参加工作。\n"_s));
    screenshot("records-items-memos");

    const auto* grid = find<QAbstractItemView>("grid");
    const QPoint cell = grid->visualRect(grid->currentIndex()).center();
    // A single click goes before the double click, as with a real mouse.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell);
    screenshot("records-items-memo");
    type("memo", u"一\n二");
    // While the memo is open the save button is off; the text has to be kept first.
    EXPECT_FALSE(isEnabled("save"));
    click("keepMemo");
    save();
    EXPECT_EQ(stored(2, u"个人简历"), u"一\r\n二"_s);
}

TEST_F(ItemEditor, SaysHowManyEmployeesHaveGoneMeanwhile)
{
    open<records::ItemEditorScreen>();
    chooseItem(u"职务"_s);
    click("uniform");
    type("uniformText", u'a' + QString(40, u'长'));
    assign();
    meanwhile([](dbf::Table& employees) { employees.removeRows({0, 5}); });
    desk.willBeTold(u"有2位员工已不在本系统中");
    click("save");
    // Two of twelve are gone and the other ten are still saved. The value is cut to 1 + 29 × 2 =
    // 59 bytes in GBK, as one more character would make 61.
    EXPECT_EQ(valuesOf(store().employees(), u"职务"), QStringList(10, u'a' + QString(29, u'长')));
}

TEST_F(ItemEditor, ANameOfSixtyLettersOrThirtyCharactersIsReadWholeInTheTitleAndTheHeading)
{
    // Both names take 60 bytes in GBK: sixty letters of one byte or thirty characters of two.
    const QString names[] = {u"QualificationAssessmentCommitteeReviewOpinionRecordsAndNotesA"_s.left(60),
                             u"甲级职称评定委员会最近一次评审意见及其书面整理的记录说明文字"_s};
    addItems({store::itemColumn(names[0], store::ItemKind::Text),
              store::itemColumn(names[1], store::ItemKind::Text)});
    open<records::ItemEditorScreen>();
    for (const QString& name : names) {
        // The two items were added last, so they are the last two columns, and the index of the
        // name tells which. The name is read from the table because its letters may differ in case
        // from those given.
        chooseItem(
            store().employees().column(store().employees().columnCount() - 2 + int(&name - names)).name);
        screenshot(qPrintable(u"records-items-long-%1"_s.arg(&name - names)));
        EXPECT_THAT(cutsIn(workspace().activeSubWindow()), testing::IsEmpty());
        auto* header = find<QTableView>("grid")->horizontalHeader();
        EXPECT_EQ(faultInHeading(header, 2), QString());
        EXPECT_EQ(header->model()->headerData(2, Qt::Horizontal, Qt::ToolTipRole).toString().toUpper(),
                  name.toUpper());
    }
}

} // namespace
} // namespace tolvenar::test
