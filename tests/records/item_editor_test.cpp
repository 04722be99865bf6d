#include "records/item_editor_screen.h"
#include "records_fixture.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QTest>

namespace tolvenar::test {
namespace {

class ItemEditor : public RecordsTest {
protected:
    void SetUp() override { useSample(); }

    void chooseItem(const QString& item) { clickRow("items", int(listed("items").indexOf(item))); }

    /// Types over the current cell, and presses Enter.
    void enter(const QString& text)
    {
        for (const QChar key : text)
            QTest::keyClicks(QApplication::focusWidget(), key);
        press(Qt::Key_Return);
    }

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
    addEmployee(u"000003", u"陈平", {{u"职务", u"孪生"}});
    addEmployee(u"0123456789", u"张三");
    open<records::ItemEditorScreen>();
    EXPECT_EQ(text("itemsTitle"), u"编辑项目列表【共有21个】"_s);
    EXPECT_FALSE(isEnabled("save") || isEnabled("rangeItem") || isEnabled("uniform"));
    screenshot("records-items-start");

    chooseItem(u"职务"_s);
    clickRow("grid", 13);
    enter(u"last"_s);
    enter(u"first"_s);
    press(Qt::Key_F2);
    press(Qt::Key_Return);
    meanwhile([](dbf::Table& employees) { employees.setText(1, employees.columnIndex(u"职务"), u"厂长"); });
    press(Qt::Key_Down);
    press(Qt::Key_F2);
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
    meanwhile([](dbf::Table& employees) { employees = employees.withRows({1, 0}); });
    save();
    EXPECT_EQ(valuesOf(onDisk(store::tables::qirnxszk), u"职务"), words(u"班长 moved"_s));
}

TEST_F(ItemEditor, ARangeNarrowsByTextDateOrMemo)
{
    addEmployee(u"000013", u"", {{u"学历", u"高中"}});
    open<records::ItemEditorScreen>();
    chooseItem(u"员工类别"_s);
    EXPECT_EQ(listed("grid").size(), 12);

    pick("rangeItem", u"学历");
    type("rangeText", u"高");
    EXPECT_THAT(listed("grid"), testing::IsEmpty());
    EXPECT_FALSE(isEnabled("save") || isEnabled("uniform"));
    pick("rangeText", u"高中");
    EXPECT_EQ(listed("grid").size(), 3);

    pick("rangeItem", u"出生年月");
    EXPECT_EQ(listed("grid").size(), 3);
    find<QDateEdit>("rangeDate")->setDate({1968, 7, 19});
    EXPECT_EQ(listed("grid"), QStringList{u"000001 徐强 离职"_s});

    pick("rangeItem", u"个人简历");
    type("rangeMemo", u"第15车间");
    click("uniform");
    type("uniformText", u"调出\n");
    assign();
    EXPECT_EQ(stored(3, u"员工类别"), u"在职"_s);
    save();
    EXPECT_EQ(valuesOf(store().employees(), u"员工类别").sliced(2, 4), words(u"在职 调出 调出 在职"_s));
}

TEST_F(ItemEditor, ARangeDateTypedAsItIsShownNarrowsTheListAndTheUniformValueReachesOnlyThatRange)
{
    // Born today, which the range date shows when its item is chosen.
    addEmployee(u"000013", u"李今", {{u"员工类别", u"在职"}, {u"出生年月", u"2026.03.18"}});
    open<records::ItemEditorScreen>();
    const auto byBirthday = [this] {
        chooseItem(u"员工类别"_s);
        pick("rangeItem", u"出生年月");
        EXPECT_EQ(listed("grid").size(), 13);
    };
    for (const Qt::Key leave : {Qt::Key_Tab, Qt::Key_Return}) {
        byBirthday();
        type("rangeDate", u"2026.03.18");
        press(leave);
        EXPECT_EQ(listed("grid"), QStringList{u"000013 李今 在职"_s}) << leave;
    }
    // Picked in the calendar, where it stands chosen.
    byBirthday();
    auto* picker = find<QDateEdit>("rangeDate");
    QTest::mouseClick(picker, Qt::LeftButton, {}, {picker->width() - 8, picker->height() / 2});
    auto* calendar = picker->findChild<QCalendarWidget*>();
    ASSERT_TRUE(calendar && calendar->isVisible());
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
    assign();
    clickRow("grid", 0);
    desk.willBeTold(u"【2001.2.30】不是正确的日期");
    enter(u"2001.2.30"_s);
    EXPECT_EQ(text("cell"), u"2001.2.30"_s);
    type("cell", u"20010228");
    press(Qt::Key_Return);
    save();
    EXPECT_EQ(valuesOf(onDisk(store::tables::qirnxszk), u"工作时间").join(QString()), u"2001.02.28"_s);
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
    EXPECT_EQ(text("cell"), u"科𠮷"_s);
    press(Qt::Key_Escape);

    click("uniform");
    type("uniformText", u"䶮");
    desk.willBeTold(u"对不起，统一赋值的【职务】中的字符【䶮】(U+4DAE)");
    click("assign");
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
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell);
    screenshot("records-items-memo");
    type("memo", u"一\n二");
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
    EXPECT_EQ(valuesOf(store().employees(), u"职务"), QStringList(10, u'a' + QString(29, u'长')));
}

} // namespace
} // namespace tolvenar::test
