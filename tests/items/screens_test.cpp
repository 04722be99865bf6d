/*
 * Drives the screens for adding, renaming, deleting, sorting, reordering and formatting through
 * the main window, as a user would. A test prepares a folder, opens a screen from the menu,
 * announces the coming questions and notices to the desk and then clicks. Announcements have to
 * come before the click, because the boxes are answered while it is being handled. Results are
 * read both from the controls and from the employee table on disk.
 */
#include "dbf/queries.h"
#include "items/item_changes.h"
#include "support/folders.h"
#include "support/main_window_fixture.h"
#include "support/shown_values.h"
#include "ui/boxes.h"
#include "ui/list_view.h"

#include <QMdiSubWindow>
#include <QTest>

namespace tolvenar::test {
namespace {

class ItemScreens : public MainWindowTest {
protected:
    // Starts the main window on first use, so the folder and the window size must be set before
    // the first call. Later calls open further screens in the same window. The screen's preferred
    // size must fit the room of a small display in both directions.
    void openFromMenu(const char* screen)
    {
        if (!window)
            launch();
        choose(screen);
        const QSize size = find(screen)->sizeHint();
        EXPECT_EQ(size.boundedTo(ui::Screen::roomOnSmallDisplay), size);
    }

    /// A list's first column, or the one given.
    QString entries(const char* name, int column = 0)
    {
        // An empty cell still adds its separator, so a column that ends in an empty cell gives a
        // trailing blank.
        const auto* list = find<ui::ListView>(name);
        QStringList texts;
        for (int row = 0; row < list->rowCount(); ++row)
            texts.append(list->text(row, column));
        return texts.join(u' ');
    }

    // Items as the file has them, in stored order and without the fixed columns.
    QString storedItems()
    {
        return dbf::namesOf(store::userItems(onDisk(store::tables::qirnxszk))).join(u' ');
    }
    bool isTicked(const char* name) { return find<QCheckBox>(name)->isChecked(); }
    bool isLocked(const char* name) { return find<QLineEdit>(name)->isReadOnly(); }
    // After a refusal the box must have the focus with its whole text selected, so that typing
    // replaces the bad value at once.
    bool awaitsCorrection(const char* name)
    {
        return find(name)->hasFocus() && find<QLineEdit>(name)->selectedText() == text(name);
    }

    /// A preset row as "√ name kind position"; "-" for a row that is unticked and locked.
    QString presetRow(int number)
    {
        const auto part = [&](const char* name) { return "row" + QByteArray::number(number) + '/' + name; };
        // Ticked and locked must be opposites: a ticked row can be edited and an unticked one
        // cannot.
        EXPECT_NE(isTicked(part("tick")), isLocked(part("name")));
        return QStringList{isTicked(part("tick")) ? u"√"_s : u"-"_s, text(part("name")), text(part("kind")),
                           text(part("position"))}
            .join(u' ');
    }

    // The question always comes first and the outcome after it, even when the outcome is a refusal
    // of a name.
    void confirmAdding(QStringView outcome)
    {
        desk.willAnswerYes(u"您确定想添加员工资料项目吗？");
        desk.willBeTold(outcome);
        click("add");
    }
};

// Positions follow the order of ticking and not of the rows: row 17 is ticked first and gets 1,
// row 3 gets 2. Unticking empties the name and sets the position to 0, so the typed 生日 is lost and
// the next tick brings back 出生年月 with the kind 日期.
TEST_F(ItemScreens, PresetRowsFollowTheirTickBoxes)
{
    useNewFolder();
    openFromMenu("ygxmzdxz");
    EXPECT_EQ(text("count") + entries("items", 1),
              u"1.本系统已有【5】个员工资料项目。本系统无员工资料项目"_s);
    EXPECT_EQ(presetRow(3), u"- 出生年月 文本 0"_s);
    EXPECT_TRUE(showsFocus("items"));
    screenshot("items-add-new");

    click("row17/tick");
    click("row3/tick");
    EXPECT_TRUE(awaitsCorrection("row3/name"));
    type("row3/name", u"生日");
    click("row3/tick");
    EXPECT_EQ(presetRow(3), u"-  文本 0"_s);
    click("row3/tick");
    EXPECT_EQ(presetRow(17) + presetRow(3), u"√ 个人简历 多栏 1√ 出生年月 日期 2"_s);

    // After No the two boxes must spring back to unticked and the defaults must not have been
    // applied.
    desk.willAnswerNo(u"全部重新选择吗？");
    click("startOver");
    desk.willAnswerNo(u"【默认】");
    click("defaults");
    EXPECT_FALSE(isTicked("startOver") || isTicked("defaults") || isTicked("row1/tick"));

    desk.willAnswerYes(u"全部重新选择吗？");
    click("startOver");
    EXPECT_EQ(presetRow(3), u"-  日期 0"_s);
    desk.willAnswerYes(u"【默认】");
    click("defaults");
    // Two clicks untick row 9 and tick it again. It gets its preset name back and position 1,
    // while row 20 keeps the 20 that the defaults gave it.
    click("row9/tick");
    click("row9/tick");
    EXPECT_EQ(presetRow(9) + presetRow(20), u"√ 职务 文本 1√ 备注 多栏 20"_s);
    // Taking the defaults back asks nothing: no question is announced here, and the desk would
    // fail on one.
    click("defaults");
    EXPECT_EQ(presetRow(20), u"-  多栏 0"_s);
}

// The columns of the sample are noted, its items deleted, and the defaults must then build the
// same columns again. Five fixed columns and 20 items make the 25 in the count.
TEST_F(ItemScreens, TheDefaultsMakeTheUsualRecord)
{
    useSample();
    const dbf::Columns usual = store().employees().columns();
    for (const dbf::Column& item : store::userItems(store().employees()))
        items::deleteItem(store(), item.name);

    openFromMenu("ygxmzdxz");
    desk.willAnswerYes(u"【默认】");
    click("defaults");
    confirmAdding(u"员工资料数据库形成完毕！");
    EXPECT_TRUE(onDisk(store::tables::qirnxszk).columns() == usual);
    EXPECT_EQ(text("count"), u"1.本系统已有【25】个员工资料项目。"_s);
    // The list shows three items to a row, so 20 items need seven rows and the last cell of the
    // third column is empty. That cell accounts for the blank at the end.
    EXPECT_EQ(entries("items", 2), u"出生年月 工作时间 职务 单位地址 家庭驻地 家庭成员及主要社会关系 "_s);
    EXPECT_FALSE(isVisible("Cont_jindut1"));
    screenshot("items-add");
}

// A ticked row with a blank name is passed over without complaint. Row 2 is reported although row
// 4 was ticked first, so names are checked from the top down, and after the refusal not even the
// good rows are stored.
TEST_F(ItemScreens, ABadNameStopsTheWholeRun)
{
    useNewFolder();
    openFromMenu("ygxmzdxz");
    for (const char* tick : {"row4/tick", "row2/tick", "row1/tick"})
        click(tick);
    type("row1/name", u"  ");
    type("row2/name", u"工 种");
    type("row4/name", u"a*b");
    // After No nothing is checked: the bad names bring no notice until the question is answered
    // with Yes.
    desk.willAnswerNo(u"您确定想添加");
    click("add");
    confirmAdding(u"【工 种】");
    EXPECT_TRUE(awaitsCorrection("row2/name"));
    EXPECT_EQ(storedItems(), QString());

    type("row2/name", u" 转正 ");
    pick("row2/kind", u"日期");
    type("row4/name", u"qq");
    confirmAdding(u"形成完毕");
    // Blanks around the name are removed and letters become capitals. Row 4 was ticked first and
    // has position 1, so its item comes before the one from row 2.
    EXPECT_EQ(storedItems(), u"QQ 转正"_s);
    EXPECT_TRUE(store().employees().findColumn(u"转正", dbf::Type::Date));
}

// The box must keep 31 as typed; cutting it to 30 or 3 would silently store another position. The
// refusal comes before the question, as no answer is announced.
TEST_F(ItemScreens, APositionTypedBeyondTheLastIsRefusedRatherThanCut)
{
    useNewFolder();
    openFromMenu("ygxmzdxz");
    click("row3/tick");
    type("row3/position", u"31");
    EXPECT_EQ(text("row3/position"), u"31"_s);
    desk.willBeTold(u"对不起，【项目3的位置】中的【31】不是0到30之间的整数");
    click("add");
    EXPECT_TRUE(find("row3/position")->hasFocus());
    EXPECT_EQ(storedItems(), QString());
}

// The adding and renaming screens both check the characters before they ask anything. Only the
// notice is announced, so a question would make the test fail.
TEST_F(ItemScreens, ANameThatTheTablesCannotHoldIsRefusedBeforeTheQuestion)
{
    useSample();
    struct Case {
        const char* screen;
        const char* box;
        const char* button;
        QStringView where;
    };
    const Case cases[] = {
        {"ygxmzdxz", "row3/name", "add", u"项目3的【名称】"},
        {"ygzdxmxc", "newName", "act", u"【修改为的项目名称】"},
    };
    for (const auto& [screen, box, button, where] : cases) {
        openFromMenu(screen);
        // Comparing with a string_view compares the characters; two plain pointers would compare
        // addresses.
        if (box == std::string_view("newName")) {
            clickRow("items", 1);
        } else {
            // Row 1 gets a valid name, so the unchanged folder also shows that a good row is not
            // added when a later one is refused.
            click("row1/tick");
            type("row1/name", u"工种");
            click("row3/tick");
        }
        type(box, u"生𠮷");
        const FolderImage before = imageOf(root());
        // The desk fails on any question that is not announced.
        desk.willBeTold(
            u"对不起，%1中的字符【𠮷】(U+20BB7)不在本系统使用的GBK字库中，无法保存！"_s.arg(where));
        click(button);
        EXPECT_THAT(differences(before, imageOf(root())), testing::IsEmpty()) << screen;
        EXPECT_TRUE(awaitsCorrection(box)) << screen;
        closeScreen();
    }
}

// Renaming and deleting are two pages of one screen, and each keeps its own chosen item. An action
// clears the choice on its page and locks the button until another item is chosen.
TEST_F(ItemScreens, RenameAndDeleteActOnTheChosenItem)
{
    useSample();
    openFromMenu("ygzdxmxc");
    EXPECT_EQ(text("count"), u"1、本系统有【20】个可修改的员工项目。"_s);
    EXPECT_TRUE(isLocked("newName") && !isEnabled("act"));

    clickRow("items", 1);
    type("newName", u"学历");
    screenshot("items-rename");
    desk.willAnswerYes(u"名称为【籍贯】的员工项目修改为【学历】");
    // The existing name is noticed after the question has been answered, unlike a character that
    // cannot be stored.
    desk.willBeTold(u"【学历】本系统中已经存在！");
    click("act");
    EXPECT_TRUE(awaitsCorrection("newName"));
    // The notice gives the name as it is stored.
    type("newName", u"home");
    desk.willAnswerYes(u"【home】");
    desk.willBeTold(u"名称为【籍贯】的项目已经修改为【HOME】！");
    click("act");
    EXPECT_EQ(text("count") + text("chosen") + text("newName"),
              u"1、本系统有【20】个可修改的员工资料项目。"_s);
    EXPECT_TRUE(isLocked("newName") && !isEnabled("act"));

    // This choice on the renaming page is looked at again at the end of the test, after the
    // deletion on the other page.
    clickRow("items", 0);
    showPage(u"员工项目删除");
    clickRow("items", 1);
    // The choice follows the keyboard too: End goes to row 19, the last of 20 items, and Home back
    // to the first.
    press(Qt::Key_End);
    EXPECT_EQ(text("chosen"), find<ui::ListView>("items")->text(19));
    press(Qt::Key_Home);
    EXPECT_EQ(text("chosen"), u"政治面貌"_s);
    clickRow("items", 1);
    screenshot("items-delete");
    desk.willAnswerNo(u"删除名称为【HOME】");
    click("act");
    desk.willAnswerYes(u"删除名称为【HOME】");
    desk.willBeTold(u"【HOME】的员工资料项目已经从系统中删除！");
    click("act");
    EXPECT_EQ(text("count") + text("chosen"), u"1、本系统有【19】个可删除的员工资料项目。"_s);
    EXPECT_TRUE(storedItems().startsWith(u"政治面貌 出生年月"));

    showPage(u"项目名称修改");
    // The renaming page still has the item chosen before the deletion, and its list has lost the
    // deleted one. The button stays off although an item is chosen.
    EXPECT_EQ(text("chosen") + entries("items"), u"政治面貌"_s + storedItems());
    EXPECT_FALSE(isEnabled("act"));
}

// The name has 30 characters, which is the longest allowed. It is added behind the 20 items of the
// sample and therefore stands in row 20 on both pages.
TEST_F(ItemScreens, ANameOfAllItsCharactersIsListedAndShownWholeOnASmallDisplay)
{
    const QString name = u"甲级职称评定委员会最近一次评审意见及其书面整理的记录说明文字"_s;
    windowSize = {1024, 700};
    useSample();
    items::addItems(store(), {{name}});
    openFromMenu("ygzdxmxc");
    for (const QStringView page : {u"员工项目删除", u"项目名称修改"}) {
        showPage(page);
        clickRow("items", 20);
        const auto* list = find<ui::ListView>("items");
        // Stops the test here if the row is wrong, since the widths below would say nothing about
        // another name.
        ASSERT_EQ(list->text(20), name);
        EXPECT_LE(list->fontMetrics().horizontalAdvance(name), list->columnWidth(0) - 8) << page.toString();
        EXPECT_EQ(faultInShownValue(find<ui::TextBox>("chosen")), QString()) << page.toString();
        EXPECT_THAT(cutsIn(workspace().activeSubWindow()), testing::IsEmpty());
    }
    screenshot("items-rename-long-name");
}

// The line shown in an empty list is only a notice, and clicking it chooses nothing.
TEST_F(ItemScreens, TheChoiceOfAnItemFollowsChangesMadeElsewhere)
{
    useNewFolder();
    openFromMenu("ygzdxmxc");
    clickRow("items", 0);
    EXPECT_EQ(entries("items") + text("chosen"), u"本系统无可修改的项目"_s);
    EXPECT_FALSE(isEnabled("act"));

    items::addItems(store(), {{u"甲"_s}, {u"乙"_s}});
    clickRow("items", 1);
    type("newName", u"丙");
    // The chosen item moves up from row 1 to row 0. The choice has to follow the item and not the
    // row number, and the typed name must survive the new listing.
    items::deleteItem(store(), u"甲"_s);
    EXPECT_EQ(find<ui::ListView>("items")->chosenRow(), 0);
    EXPECT_EQ(text("chosen") + text("newName"), u"乙丙"_s);
    items::deleteItem(store(), u"乙"_s);
    EXPECT_FALSE(isEnabled("act"));
}

// After a sort the list on the screen must show the names in the order of the file.
TEST_F(ItemScreens, RecordsAreSortedByTheChosenItem)
{
    useSample();
    openFromMenu("ygsjkzlcx");
    const auto sortedNames = [&] {
        desk.willAnswerYes(u"进行排序吗？");
        desk.willBeTold(u"员工资料顺序整理完毕！");
        click("sort");
        EXPECT_EQ(entries("records", 1), valuesOf(onDisk(store::tables::qirnxszk), u"姓名").join(u' '));
        return entries("records", 1);
    };
    EXPECT_FALSE(isEnabled("otherItem"));
    // Number and name are not offered here, as they have choices of their own.
    const QStringList offered = find<ui::ChoiceBox>("otherItem")->choices();
    EXPECT_EQ(offered.first(3).join(u' ') + offered.last(), u"性别 民族 政治面貌邮箱"_s);

    click("byOther");
    EXPECT_TRUE(sortedNames().startsWith(u"徐强 何英芳 刘梅 陈洋超 刘堃"))
        << "by sex while no item is chosen";
    pick("otherItem", u"出生年月");
    click("descending");
    EXPECT_TRUE(sortedNames().startsWith(u"林军洋 何英芳"));
    EXPECT_EQ(text("recordsTitle"), u"系统整理后的顺序列示【↓】"_s);
    screenshot("items-sort");

    // Deleting the chosen item elsewhere must empty the box, or the next sort would ask for an
    // item that is gone.
    items::deleteItem(store(), u"出生年月"_s);
    EXPECT_EQ(text("otherItem"), QString());
    click("byName");
    click("ascending");
    EXPECT_FALSE(isTicked("descending"));
    EXPECT_TRUE(sortedNames().startsWith(u"陈平 陈洋超 何英芳"));
    click("byNumber");
    // The ascending box was still ticked, so this click clears it and leaves neither direction
    // chosen.
    click("ascending");
    EXPECT_TRUE(sortedNames().startsWith(u"徐华 陈洋超")) << "descending while neither box is ticked";
}

// Items move between two lists, and reordering is possible once the left one is empty.
TEST_F(ItemScreens, ItemsAreReorderedOnceAllArePlaced)
{
    useNewFolder();
    openFromMenu("ygsjkzlcx");
    showPage(u"员工档案项目顺序整理");
    // Both lists and the labels of the enabled buttons in one text. A disabled button adds
    // nothing, so "|" alone means two empty lists and no button to press.
    const auto state = [&] {
        QStringList parts{entries("current"), entries("chosen")};
        for (const char* button : {"take", "takeAll", "putBack", "putAllBack", "reorder"})
            parts += isEnabled(button) ? QStringList{text(button)} : QStringList();
        return parts.join(u'|');
    };
    EXPECT_EQ(state(), u"|"_s);

    items::addItems(store(), {{u"甲"_s, store::ItemKind::Memo}, {u"乙"_s}, {u"丙"_s}, {u"丁"_s}});
    EXPECT_EQ(state(), u"甲 乙 丙 丁||>|>>"_s);
    // Marks 丙 in row 2 and then, with the control key held, 甲 in the top row. They are taken in
    // the order of the list and not of the clicks.
    clickRow("current", 2);
    auto* current = find<ui::ListView>("current");
    QTest::mouseClick(current->viewport(), Qt::LeftButton, Qt::ControlModifier, {5, 5});
    click("take");
    EXPECT_EQ(state(), u"乙 丁|甲 丙|>|>>|<|<<"_s);
    screenshot("items-reorder");
    // 丙 goes back to the end of the left list, behind 乙 and 丁, which is why taking the rest yields
    // 甲 乙 丁 丙.
    clickRow("chosen", 1);
    click("putBack");
    click("takeAll");
    EXPECT_EQ(state(), u"|甲 乙 丁 丙|<|<<|开始整理"_s);

    // An item renamed elsewhere counts as a new one: 乙 leaves the right list, 戊 appears in the
    // left one, and the reorder button is disabled again.
    items::renameItem(store(), u"乙"_s, u"戊"_s);
    EXPECT_EQ(state(), u"戊|甲 丁 丙|>|>>|<|<<"_s);
    click("takeAll");
    desk.willAnswerYes(u"进行数据库整理吗？");
    desk.willBeTold(u"重新排列完毕！");
    click("reorder");
    // 甲 is a memo item and is stored last although it was placed first. The right list keeps the
    // order in which the items were placed.
    EXPECT_EQ(storedItems(), u"丁 丙 戊 甲"_s);
    EXPECT_EQ(state(), u"|甲 丁 丙 戊|<|<<"_s);
    click("putAllBack");
    EXPECT_EQ(state(), u"甲 丁 丙 戊||>|>>"_s);
}

// The button works only after it has been armed, and answering No leaves it armed with the 12
// employees still there.
TEST_F(ItemScreens, FormattingMustBeArmedAndClosesTheScreen)
{
    useSample();
    openFromMenu("ygxmzdxz");
    openFromMenu("ygsjkzlcx");
    showPage(u"数据库格式化");
    EXPECT_EQ(text("armed"), u"否"_s);
    EXPECT_FALSE(isEnabled("format"));
    click("armed");
    screenshot("items-format");
    desk.willAnswerNo(u"进行格式化吗？");
    click("format");
    EXPECT_EQ(text("armed"), u"是"_s);
    EXPECT_EQ(store().employees().rowCount(), 12);

    desk.willAnswerYes(u"进行格式化吗？");
    desk.willBeTold(u"数据库格式化完毕！");
    click("format");
    EXPECT_EQ(onDisk(store::tables::qirnxszk).rowCount(), 0);
    // Formatting closes the screen it was started from. The adding screen, opened earlier, stays
    // and shows just the five fixed columns.
    ASSERT_EQ(workspace().screens().size(), 1);
    EXPECT_EQ(text("ygxmzdxz/count"), u"1.本系统已有【5】个员工资料项目。"_s);
}

} // namespace
} // namespace tolvenar::test
