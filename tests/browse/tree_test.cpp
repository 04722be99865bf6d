/*
 * Checks the browse screen's tree from the choice of a node to the employees it lists. Some nodes
 * select as soon as they are clicked; others open a search panel, whose boxes are filled in before
 * confirm starts the search. Nearly every test compares one string, the condition line and the
 * listed names joined by "|", so a wrong condition and a wrong list both show. Employees and items
 * are mostly added before the screen opens, since the tree is built then; tests that change the
 * data afterwards do so to see how an older tree copes.
 */
#include "browse/tree_model.h"
#include "browse_fixture.h"
#include "support/cut_cells.h"
#include "support/long_names.h"
#include "ui/boxes.h"
#include "ui/date_boxes.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTest>

namespace tolvenar::test {
namespace {

// Each prefix ends in a slash so that a child's caption can follow it directly. A path to the
// branch itself must drop the slash, as ages.chopped(1) does.
const QString fixedItems = u"按员工的基本资料浏览（一）/"_s;
const QString userItems = u"按员工的基本资料浏览（二）/"_s;
const QString birthdays = u"按员工的生日/按员工的出生年月/"_s;
const QString ages = u"按员工的年龄（周岁）/"_s;

class Tree : public BrowseTest {
protected:
    void openScreen() { open<browse::BrowseScreen>(); }
    /// The condition line without its opening words, and who is listed.
    QString result() { return text("Label_jltj").remove(u"浏览条件："_s) + u'|' + listed(); }
    void confirm() { click("Container_zhezhao/Command1"); }

    QString childrenOf(const QModelIndex& index)
    {
        auto* tree = find<QTreeView>("tree");
        // A node's children are filled in when it is opened, so without this the count below could
        // be 0. The invalid index stands for the root and gives the top level.
        tree->expand(index);
        QStringList captions;
        for (int row = 0; row < tree->model()->rowCount(index); ++row)
            captions.append(tree->model()->index(row, 0, index).data().toString());
        return captions.join(u' ');
    }
};

TEST_F(Tree, NodesSelectAtOnce)
{
    useSample();
    // 12 contains 2, and 张三1 contains 张三. A node that matched part of a value would list both
    // employees.
    addEmployee(u"12", u"张三");
    // Birthdays go by month and day, so the year 2030 does not keep this one from the day after
    // tomorrow, counted from 2026.03.18. By age the same employee falls under 30, while 张三, who
    // has no date of birth, is in no age band.
    addEmployee(u"2", u"张三1", {{u"出生年月", u"2030.3.20"}});
    openScreen();
    // The path of a node, then the condition and names it must give. A node that merely groups
    // others, such as 按员工的性别, clears both, which shows here because the case before it left a
    // list. The age captions mix "--" with "-－", and the condition line repeats them character for
    // character.
    const std::pair<QString, QStringView> cases[] = {
        {u"按员工类别浏览/离职"_s, u"员工类别为【离职】|徐强"},
        {fixedItems + u"按员工的姓名和编号/姓名【张三1】编号【2】"_s,
         u"姓名为【张三1】员工编号为【2】|张三1"},
        {fixedItems + u"按员工的姓名/张三"_s, u"姓名为【张三】|张三"},
        {fixedItems + u"按员工的编号/2"_s, u"员工编号为【2】|张三1"},
        {fixedItems + u"按员工的性别/男性员工"_s, u"【男性】|徐强 何英芳 刘梅 陈洋超"},
        {fixedItems + u"按员工的民族/壮族"_s, u"民族为【壮族】|刘堃"},
        {fixedItems + u"按员工的性别"_s, u"|"},
        {userItems + u"按员工的职务/班长"_s, u"职务为【班长】|刘堃 胡明超"},
        {birthdays + u"今天过生日的员工"_s, u"今天过生日的员工|"},
        {birthdays + u"明天过生日的员工"_s, u"明天过生日的员工|陈洋超"},
        {birthdays + u"后天过生日的员工"_s, u"后天过生日的员工|张三1"},
        {birthdays + u"本周内过生日的员工"_s, u"本周过生日的员工（阳历）|陈洋超 张三1"},
        {birthdays + u"本月内过生日的员工"_s, u"本月过生日的员工|陈洋超 张三1"},
        {ages + u"60周岁以上（含）"_s, u"60周岁以上（含）|刘堃 刘梅"},
        {ages + u"50周岁以上（含）--60周岁以下"_s, u"50周岁以上（含）--60周岁以下|徐强 黄娟喆"},
        {ages + u"40周岁以上（含）-－50周岁以下"_s, u"40周岁以上（含）-－50周岁以下|陈平 刘明 陈洋超 徐华"},
        {ages + u"30周岁以上（含）-－40周岁以下"_s, u"30周岁以上（含）-－40周岁以下|何英芳 马勇 胡明超"},
        {ages + u"30周岁以下"_s, u"30周岁以下|林军洋 张三1"},
    };
    for (const auto& [path, expected] : cases) {
        clickNode(path);
        EXPECT_EQ(result(), expected.toString()) << path;
    }
    screenshot("browse-tree");
}

TEST_F(Tree, TheOverviewComesToTheFrontHoweverItsNodeIsChosen)
{
    useSample();
    openScreen();
    // Names the screen in front. The last window in stacking order is the topmost, and it must
    // also be the active one; otherwise the answer matches no screen and the check fails.
    const auto front = [this] {
        const QMdiSubWindow* active = workspace().activeSubWindow();
        const QMdiSubWindow* top = workspace().subWindowList(QMdiArea::StackingOrder).last();
        return active == top ? active->findChild<ui::Screen*>()->objectName() : u"two in front"_s;
    };
    const QString overview = u"目前人力资源基本情况概述"_s;
    // ASSERT_EQ needs a function that returns void, and a failure leaves just this lambda, not the
    // test.
    const auto backToTheTree = [&] {
        clickNode(fixedItems + u"按员工的性别/男性员工"_s);
        ASSERT_EQ(front(), u"xianshixs"_s);
    };

    clickNode(overview);
    EXPECT_EQ(front(), u"qirnxszosu"_s);
    EXPECT_EQ(result(), u"|"_s);

    // Through the window, so that the press before the double click reaches the tree as well.
    backToTheTree();
    auto* tree = find<QTreeView>("tree");
    // The row's rectangle is in viewport coordinates while the event goes to the window, hence the
    // mapping below. The 30 pixels move the point in from the row's left edge.
    const QRect row = tree->visualRect(node(overview));
    QTest::mouseDClick(tree->window()->windowHandle(), Qt::LeftButton, {},
                       tree->viewport()->mapTo(tree->window(), QPoint(row.left() + 30, row.center().y())));
    settle();
    EXPECT_EQ(front(), u"qirnxszosu"_s);
    // The tree's screen and one overview: the press and the double click together must not open a
    // second one.
    EXPECT_EQ(workspace().screens().size(), 2);

    backToTheTree();
    // Moving the current node by code and pressing Return covers the keyboard, with no mouse press
    // to help.
    tree->setCurrentIndex(node(overview));
    press(Qt::Key_Return);
    EXPECT_EQ(front(), u"qirnxszosu"_s);
    EXPECT_EQ(result(), u"|"_s);
}

TEST_F(Tree, NodesFollowTheItemsAndValuesThatExist)
{
    useNewFolder();
    addItems({store::itemColumn(u"空白", store::ItemKind::Text)});
    addEmployee(u"2", u"张三");
    // An employee without a name gets no node, either among the names or among the pairs of name
    // and number.
    addEmployee(u"3", u"");
    addEmployee(u"1", u"李四");
    addEmployee(u"4", u"李四");
    openScreen();
    EXPECT_THAT(childrenOf({}), HasText(u"按员工的生日 按电话号码 按员工的年龄（周岁） 目前"_s));
    // These employees were given a number and a name and nothing else, so the branches for
    // birthdays, telephones, ages and the new item stand there without children.
    for (const QString& path :
         {u"按员工的生日"_s, u"按电话号码"_s, ages.chopped(1), userItems + u"按员工的空白"_s})
        EXPECT_FALSE(node(path).model()->hasChildren(node(path))) << path;

    const QModelIndex names = node(fixedItems + u"按员工的姓名"_s);
    EXPECT_EQ(names.model()->rowCount(names), 0) << "listed before it was opened";
    // Two employees share the name 李四, which makes one node here but two among the pairs below,
    // where the number tells them apart.
    EXPECT_EQ(childrenOf(names), u"李四 张三"_s);
    EXPECT_EQ(childrenOf(node(fixedItems + u"按员工的姓名和编号"_s)),
              u"姓名【张三】编号【2】 姓名【李四】编号【1】 姓名【李四】编号【4】"_s);

    // The tester puts a model of its own, apart from the screen's, through Qt's consistency
    // checks. Fatal aborts at the first breach.
    browse::TreeModel model(store().employees(), nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
}

TEST_F(Tree, LongNamesAndValuesWrapWithinThePaneAtEverySize)
{
    useSample();
    const QString& chinese = longChineseItem;
    const QString& latin = longLatinItem;
    // The Chinese item gets a long value and the Latin one none, so long captions are tried both
    // on a node with a value under it and on a bare one.
    addItems(
        {store::itemColumn(chinese, store::ItemKind::Text), store::itemColumn(latin, store::ItemKind::Date)});
    addEmployee(u"2026000001", u"欧阳娜仁其木格", {{chinese, longChineseValue}});
    openScreen();
    auto* tree = find<QTreeView>("tree");
    tree->expand(node(userItems + u"按员工的"_s + chinese));
    tree->expand(node(fixedItems + u"按员工的姓名和编号"_s));
    for (const int width : {1366, 1024, 700}) {
        workspace().activeSubWindow()->resize(width, workspace().activeSubWindow()->height());
        settle();
        for (const QString& path :
             {userItems + u"按员工的"_s + latin,
              fixedItems + u"按员工的姓名和编号/姓名【欧阳娜仁其木格】编号【2026000001】"_s}) {
            tree->scrollTo(node(path));
            settle();
            EXPECT_THAT(cutCells(tree), testing::IsEmpty()) << width;
        }
        // A hidden bar shows that the captions wrapped and did not push the tree wider than its
        // pane.
        EXPECT_FALSE(tree->horizontalScrollBar()->isVisible()) << width;
    }
    screenshot("browse-tree-long-names");
}

TEST_F(Tree, WhatHasGoneSinceTheTreeWasBuiltSelectsNothing)
{
    useSample();
    openScreen();
    // The rows go after the screen has opened, so their nodes still stand in the tree. They
    // include the one employee under 离职 and everyone with 硕士研究生.
    store::Transaction transaction(store());
    transaction.edit(store::tables::qirnxszk).removeRows({0, 9, 11});
    transaction.commit();
    clickNode(u"按员工类别浏览/离职");
    // An emptied category leaves no condition and no count, whereas a 学历 value still states its
    // condition and counts 0/0.
    EXPECT_EQ(result() + text("Label_js"), u"|"_s);
    clickNode(u"按员工的最高学历/硕士研究生");
    EXPECT_EQ(result() + text("Label_js"), u"学历为【硕士研究生】|【0/0】"_s);

    clickNode(userItems + u"按员工的政治面貌"_s);
    // The search panel for this item is open when the item is dropped, and it has to close with
    // it. The branch and its values stay in the tree but select nothing from then on.
    dropItem(u"政治面貌");
    EXPECT_FALSE(isVisible("Container_zhezhao"));
    for (const QString& path : {u"按员工的政治面貌"_s, u"按员工的政治面貌/中国共产党"_s}) {
        clickNode(userItems + path);
        EXPECT_EQ(result(), u"|"_s);
        EXPECT_FALSE(isVisible("Container_zhezhao"));
    }
    // Nodes of other items must go on working after the drop.
    clickNode(userItems + u"按员工的职务/主任"_s);
    EXPECT_EQ(text("Label_w1") + text("Text_w1"), u"籍贯：河北省高碑店市"_s);
    closeScreen();
    // By the time the screen has closed, the table on the disk has the columns the employees have
    // now, without the dropped item.
    EXPECT_EQ(onDisk(store::tables::qirn_llzk).columns(), store().employees().columns());
}

TEST_F(Tree, SearchesMatchWholeCharactersAndTakeEverySignLiterally)
{
    useSample();
    // In GBK the second byte of 丄 is "A", and と (A4C8) lies across the two characters of 工人 (B9A4 C8CB).
    addEmployee(u"A1", u"丄", {{u"员工类别", u"工人"}, {u"职务", u"工人"}, {u"备注", u"[%1]*'&\""}});
    // Near misses for the searches below: 工人班 begins with 工人, 汉 is part of 汉族, and a2 differs from
    // A1 in case as well as in digit.
    addEmployee(u"a2", u"A", {{u"员工类别", u"工人班"}, {u"民族", u"汉"}, {u"备注", u"  "}});
    openScreen();
    // The node, what is typed and the result. Category and 民族 must match whole, so " 工人 " is
    // trimmed and finds 丄 but not 工人班; names, numbers and other items match by part. An empty
    // search finds those whose item is empty. For an age the digits count: 060岁 is read as 60, and
    // 多大 gives 0, which nobody is. The "%1" would be replaced if typed text were used as a pattern
    // for arg().
    const std::tuple<QString, QStringView, QStringView> cases[] = {
        {u"按员工类别浏览"_s, u" 工人 ", u"按员工类别|丄"},
        {fixedItems + u"按员工的民族"_s, u"汉", u"民族为【汉】|A"},
        {fixedItems + u"按员工的姓名"_s, u"洋", u"员工姓名为【洋】|林军洋 陈洋超"},
        {fixedItems + u"按员工的姓名"_s, u"A", u"员工姓名为【A】|A"},
        {fixedItems + u"按员工的编号"_s, u"a", u"员工编号为【a】|A"},
        {userItems + u"按员工的职务"_s, u"と", u"员工的职务为【と】或职务中有【と】|"},
        {userItems + u"按员工的个人简历"_s, u"", u"员工的个人简历为【】或个人简历中有【】|丄 A"},
        {userItems + u"按员工的备注"_s, u"%1]*'&", u"员工的备注为【%1]*'&】或备注中有【%1]*'&】|丄"},
        {u"按电话号码/按员工的手机号码"_s, u"155", u"员工的手机号码为【155】或手机号码中有【155】|陈洋超"},
        {u"按电话号码/按联系电话号码"_s, u"12", u"联系电话为【12】或联系电话中有【12】|徐华"},
        {u"按员工的最高学历"_s, u"研究", u"员工的学历为【研究】或学历中有【研究】|胡明超 徐华"},
        {ages + u"按输入的年龄"_s, u"060岁", u"员工的年龄为【60】周岁|刘堃 刘梅"},
        {ages + u"按输入的年龄"_s, u"多大", u"员工的年龄为【0】周岁|"},
    };
    for (const auto& [path, typed, expected] : cases) {
        // A search that succeeds closes the panel, so each case has to open it again from its
        // node.
        clickNode(path);
        type("Combo1", typed);
        confirm();
        EXPECT_EQ(result(), expected.toString()) << path;
        EXPECT_FALSE(isVisible("Container_zhezhao"));
    }
    // Nobody can match a character that no table holds: the clerk is told so, and the panel stays.
    clickNode(fixedItems + u"按员工的姓名"_s);
    type("Combo1", u"刘䶮");
    desk.willBeTold(u"【姓名】中的字符【䶮】(U+4DAE)不在本系统使用的GBK字库中，本系统的资料中不会有这个字符");
    confirm();
    EXPECT_TRUE(isVisible("Container_zhezhao"));
    EXPECT_EQ(text("Combo1"), u"刘䶮"_s);
    clickNode(ages + u"按输入的年龄"_s);
    EXPECT_EQ(text("Combo1") + find<ui::ComboBox>("Combo1")->choices().first(), u"66120"_s);
}

TEST_F(Tree, AValueWithADamagedCharacterStillSelectsItsEmployee)
{
    useSample();
    store::Transaction transaction(store());
    // These bytes are 工 and the first half of 人. The tree shows the lone half as U+FFFD, which no
    // longer tells which byte it was, so encoding the caption again could not find the employee.
    transaction.edit(store::tables::qirnxszk).setBytes(2, store::CategoryColumn, "\xB9\xA4\xC8");
    transaction.commit();
    auto* screen = open<browse::BrowseScreen>();
    clickNode(u"按员工类别浏览/工\uFFFD");
    EXPECT_EQ(listed(), u"陈平"_s);
    screen->xsbjwj1();
    // On the clipboard the damaged half appears as a question mark.
    EXPECT_THAT(desk.clipboard, HasText(u"员工类别为【工?】"_s));
}

TEST_F(Tree, NameAndNumberFillEachOtherIn)
{
    useSample();
    addEmployee(u"0003", u"王芳");
    addEmployee(u"0007", u"王芳");
    openScreen();
    clickNode(fixedItems + u"按员工的姓名和编号"_s);
    type("Combo2", u"王芳");
    // Leaving the name box fills in the number. Two employees are called 王芳, and the first of
    // them, 0003, is taken.
    press(Qt::Key_Backtab);
    EXPECT_EQ(text("Combo1"), u"0003"_s);
    // A name that nobody has is left in the box, so the number typed next must bring the right
    // name with it.
    type("Combo2", u"无此人");
    type("Combo1", u"0007");
    // Passing through the name box must not swap her for her namesake.
    press(Qt::Key_Tab);
    screenshot("browse-search");
    confirm();
    EXPECT_EQ(result() + text("Text19"), u"按员工姓名和编号|王芳0007"_s);

    // Enter in a box pairs it as leaving it would, and searches.
    addEmployee(u"0007", u"李四");
    clickNode(fixedItems + u"按员工的姓名和编号"_s);
    // The number 0007 now belongs to both 王芳 and 李四, so the search has to go by name and number
    // together. 李四 was added after the tree was built and is found all the same.
    type("Combo2", u"李四");
    press(Qt::Key_Return);
    EXPECT_EQ(result() + text("Text19"), u"按员工姓名和编号|李四0007"_s);
    clickNode(fixedItems + u"按员工的姓名"_s);
    EXPECT_TRUE(showsFocus("Combo1"));
    type("Combo1", u"李四");
    // Key_Enter is the key on the number pad, Key_Return the one on the main keyboard; both must
    // start the search.
    press(Qt::Key_Enter);
    EXPECT_EQ(result(), u"员工姓名为【李四】|李四"_s);
    EXPECT_FALSE(isVisible("Container_zhezhao"));
}

TEST_F(Tree, DatesAreSearchedByTheTickedParts)
{
    useSample();
    // One employee shares month and day with 徐强 and the other year and month, so the combinations
    // of parts can be told apart. For 1987 and the 16th, 同日 fails on the year and 同月 on the day,
    // which leaves 徐强.
    addEmployee(u"13", u"同日", {{u"工作时间", u"1999.5.16"}});
    addEmployee(u"14", u"同月", {{u"工作时间", u"1987.5.1"}});
    openScreen();
    const std::pair<std::vector<const char*>, QStringView> cases[] = {
        {{}, u"1987.05.16】|徐强"},
        {{"byYear", "byMonth", "byDay"}, u"1987.05.16】|徐强"},
        {{"byYear"}, u"1987年】|徐强 刘堃 同月"},
        {{"byMonth"}, u"5月份】|徐强 陈平 同日 同月"},
        {{"byDay"}, u"16日】|徐强 同日"},
        {{"byYear", "byMonth"}, u"1987年5月份】|徐强 同月"},
        {{"byYear", "byDay"}, u"1987年16日】|徐强"},
        {{"byMonth", "byDay"}, u"5月16日】|徐强 同日"},
    };
    // Set once before any node is clicked; the cases rely on the box keeping its date from one
    // panel to the next.
    find<QDateEdit>("date")->setDate({1987, 5, 16});
    for (const auto& [boxes, expected] : cases) {
        clickNode(userItems + u"按员工的工作时间"_s);
        for (const char* box : boxes)
            click(box);
        // The whole date is the choice until a part is ticked, which unticks and disables it. Each
        // click on the node brings that state back, so a case does not inherit the boxes of the
        // one before.
        EXPECT_EQ(find<QCheckBox>("wholeDate")->isChecked(), boxes.empty());
        EXPECT_EQ(isEnabled("wholeDate"), boxes.empty());
        confirm();
        EXPECT_EQ(result(), u"员工的工作时间为【"_s + expected.toString());
    }

    clickNode(birthdays + u"按选择的日期"_s);
    find<QDateEdit>("date")->setDate({2026, 8, 30});
    screenshot("browse-search-date");
    confirm();
    EXPECT_EQ(result(), u"【8月30日】过生日的员工|刘堃"_s);

    clickNode(birthdays + u"按选择的日期"_s);
    // Birthdays start from month and day. Ticking the whole date locks the parts and brings the
    // year in, and nobody was born on 2026.08.30.
    click("wholeDate");
    EXPECT_FALSE(isEnabled("byMonth"));
    confirm();
    EXPECT_EQ(result(), u"【2026.08.30】过生日的员工|"_s);

    // As the prompt offers, a month and day may stand alone; elsewhere the year must be typed too.
    for (const QString& typed : {u"8.30"_s, u"0830"_s, u"08-30"_s, u"8/30"_s}) {
        clickNode(birthdays + u"按选择的日期"_s);
        // Another date is put in first, so that the expected result can come from the typed text
        // alone.
        find<QDateEdit>("date")->setDate({2026, 3, 18});
        find("date")->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(QApplication::focusWidget(), typed);
        confirm();
        EXPECT_EQ(result(), u"【8月30日】过生日的员工|刘堃"_s) << typed;
    }
    clickNode(birthdays + u"按选择的日期"_s);
    find("date")->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(QApplication::focusWidget(), u"8.32"_s);
    desk.willBeTold(u"【生日日期】中的【8.32】不是日期");
    confirm();
    clickNode(userItems + u"按员工的工作时间"_s);
    find("date")->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(QApplication::focusWidget(), u"8.30"_s);
    // The same 8.30 that served as a birthday is refused here, where it lacks its year.
    desk.willBeTold(u"【工作时间】中的【8.30】不是日期");
    confirm();
}

} // namespace
} // namespace tolvenar::test
