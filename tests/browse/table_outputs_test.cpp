/*
 * Drives the two ways a browsed list leaves the program, a printed table and an xlsx workbook,
 * through the screens a clerk would use. Each test queues the answers, folders and messages it
 * expects on the desk and then clicks, because the questions come up while the click is being
 * handled. The results are read back from the printed PDF, the workbook or the dbf files, so a
 * test covers the whole path from tick to output. The fixture's helpers bring a test as far as the
 * choice of items.
 */
#include "browse/condition_screen.h"
#include "browse/outputs/item_choice.h"
#include "outputs_fixture.h"
#include "support/cut_cells.h"
#include "support/long_names.h"
#include "support/readers.h"
#include "support/workbooks.h"

#include <QAbstractItemView>
#include <QMdiSubWindow>

namespace tolvenar::test {
namespace {

class TableOutputs : public OutputsTest {
protected:
    // Each item's name is appended to "tick" to give the name of its box. These are clicks, so an
    // item listed twice is ticked and then unticked, which some tests below rely on.
    void tick(const QStringList& items)
    {
        for (const QString& item : items)
            click((u"tick"_s + item).toUtf8().constData());
    }

    // The first two columns, 员工编号 and 姓名, are skipped because the outputs carry them without a
    // tick. A count of 0 gives an empty list.
    QStringList firstItems(int count) { return columnNames(store().employees()).mid(2, count); }

    void openTablePrint()
    {
        browse();
        desk.willAnswerYes(u"您确定将浏览结果按表格的格式进行打印吗？");
        click("Command5");
    }

    void exportAllItemsTo(const QString& folder, QStringView notice)
    {
        click("Command4");
        desk.willAnswerYes(u"您确定将浏览到的员工的信息资料形成编辑文件吗？");
        desk.willChooseFolder(folder);
        // An empty folder plays a clerk who backs out of the folder choice, and then no message is
        // expected.
        if (!folder.isEmpty())
            desk.willBeTold(notice);
        click("allItems");
    }

    void openChosenItems()
    {
        browse();
        click("Command4");
        desk.willAnswerYes(u"您确定要按选择的项目形成Excel表格吗？");
        click("chosenItems");
    }
};

TEST_F(TableOutputs, BothItemGridsShowALongNameWholeAtEverySize)
{
    addItems({store::itemColumn(longChineseItem, store::ItemKind::Text),
              store::itemColumn(longLatinItem, store::ItemKind::Memo)});
    for (const QString& screen : {u"qbbgdy"_s, u"excel_xz"_s}) {
        if (screen == u"qbbgdy")
            openTablePrint();
        else
            openChosenItems();
        auto* grid = find<QAbstractItemView>("items");
        for (const int width : {1366, 700}) {
            // The height is kept, so the narrower pass changes nothing but the room a name has to
            // wrap in.
            workspace().activeSubWindow()->resize(width, workspace().activeSubWindow()->height());
            settle();
            grid->scrollToBottom();
            settle();
            EXPECT_THAT(cutCells(grid), testing::IsEmpty()) << screen.toStdString() << " " << width;
        }
        screenshot(qPrintable(u"browse-long-items-"_s + screen));
        closeScreen();
        // The first close leaves the choice of items and the second the browse screen under it, so
        // the next pass opens both anew.
        closeScreen();
    }
}

TEST_F(TableOutputs, TablePrintChoosesItsLayoutByTheTicksAndOrdersThemAsNumbers)
{
    // Ticked items, the layout they lead to and its paper width. Up to 4 items fit the upright
    // sheet, a fifth moves to the layout for 8, and 12 need the widest one.
    const std::tuple<int, QString, int> cases[] = {{0, u"qirnqbdy"_s, 210},
                                                   {4, u"qirnqbdy"_s, 210},
                                                   {5, u"qirnqbdy8"_s, 297},
                                                   {8, u"qirnqbdy8"_s, 297},
                                                   {12, u"qirnqbdy12"_s, 297}};
    for (const auto& [count, layout, paperWidth] : cases) {
        openTablePrint();
        QStringList items = firstItems(count);
        // Ticking in reverse makes the tick order differ from the column order. With 12 items the
        // numbers reach two digits, and sorting them as text would put 10 before 2.
        std::ranges::reverse(items);
        tick(items);
        // Twelve boxes are ticked already, so a thirteenth is refused, and the text expected below
        // still names twelve items.
        if (count == 12) {
            desk.willBeTold(u"打印项目最多选择12个！");
            click("tick备注");
            screenshot("outputs-table-print");
        }
        desk.willPrint(layout);
        click("print");

        const Pdf pdf = lastPrint();
        EXPECT_EQ(desk.printouts.last().layout, layout);
        EXPECT_TRUE(desk.printouts.last().previewed);
        EXPECT_EQ(pdf.paper.width(), paperWidth);
        EXPECT_THAT(pdf.text(), HasText(u"单位：青山机械厂共12人员工编号姓名"_s + items.join(QString()) +
                                        u"000001徐强"_s));
        EXPECT_FALSE(isEnabled("Command5")) << "the browse screen stays blank";
        closeScreen();
    }
}

TEST_F(TableOutputs, TablePrintRemembersAChoiceAndMarksACutMemo)
{
    setFirstEmployee(u"备注", u"a"_s + QString(60, u'注'));
    openTablePrint();
    // The second 民族 takes its tick away and the later numbers close up: 性别 1, 学历 2, 备注 3.
    tick({u"性别"_s, u"民族"_s, u"学历"_s, u"民族"_s, u"备注"_s});
    EXPECT_EQ(text("order备注"), u"3"_s);
    // The order is now 学历 2, 备注 3, 性别 10, and the last printout below must follow it. Compared as
    // text, 10 would come first.
    type("order性别", u"10");
    click("remember");
    click("startOver");
    EXPECT_EQ(text("order学历"), QString());
    closeScreen();
    // Both screens are closed so that the choice printed next can come from the saved table alone
    // and not from boxes still open.
    closeScreen();
    EXPECT_THAT(dbfread(store().path(u"dyzdxc_bc.dbf"_s)),
                testing::Contains(QStringList{u"性别"_s, u"True"_s, u"10"_s}));

    openTablePrint();
    click("preview");
    EXPECT_EQ(text("preview"), u"打印不预览"_s);
    desk.willPrint(u"qirnqbdy");
    click("print");
    EXPECT_FALSE(desk.printouts.last().previewed);
    // Of the 60 repeated characters 49 are printed, followed by the ellipsis that marks the cut.
    EXPECT_THAT(lastPrint().text(),
                HasText(u"姓名学历备注性别000001徐强本科a%1…男"_s.arg(QString(49, u'注'))));
}

TEST_F(TableOutputs, TheConditionScreenHasTheOutputsTooAndADamagedChoiceDoesNotStopThem)
{
    // The unreadable table is announced by name when the print screen opens, yet the screen still
    // works, and remembering a choice writes the table afresh.
    writeFile(root() + u"/dyzdxc_bc.dbf"_s, "torn");
    open<browse::ConditionScreen>();
    desk.willAnswerYes(u"您确定将浏览结果按表格格式进行打印吗？");
    desk.willBeTold(u"dyzdxc_bc");
    click("Command5");
    click("qbbgdy/remember");
    // One row for each item that can be ticked: 25 employee columns less the number and the name.
    EXPECT_EQ(onDisk(browse::dyzdxc_bc).rowCount(), 23);
}

TEST_F(TableOutputs, AllItemsWorkbook)
{
    // Text that looks like a formula has to arrive in the cell as it was typed, as N4 shows below.
    setFirstEmployee(u"职务", u"=1+1");
    // A cell of an Excel sheet holds at most 32,767 characters, so this memo is cut there and the
    // closing message names the employee and the item.
    setFirstEmployee(u"备注", QString(33'000, u'长'));
    browse();
    click("Command4");
    screenshot("outputs-workbook-panel");
    exportAllItemsTo({}, {});
    EXPECT_FALSE(isVisible("Cont_exy1"));
    exportAllItemsTo(outside() + u"/missing"_s, u"文件或文件夹不存在");

    const QString path = outside() + u"/员工基本信息表（浏览条件：全部员工）.xlsx"_s;
    exportAllItemsTo(outside(), u"编辑用文件形成完毕！\n（文件名称为：%1）"_s.arg(path));
    EXPECT_THAT(desk.lastMessage.text, HasText(u"【徐强】（员工编号：000001）的【备注】"_s));
    EXPECT_FALSE(isVisible("Cont_exy1"));

    const Xlsx book = readXlsx(path);
    EXPECT_EQ(book.at("L1"), u"员工基本信息表（浏览条件：全部员工）"_s);
    EXPECT_EQ(book.style("L1"), u"黑体 16 - - ----"_s);
    EXPECT_EQ(book.at("L2"), u"形成日期：2026.03.18"_s);
    ASSERT_EQ(book.rows.size(), 16);
    EXPECT_EQ(book.rows[2], columnNames(store().employees()));
    // The outer parentheses keep the macro from splitting the braced lists at their commas.
    EXPECT_EQ((QStringList{book.at("A4"), book.at("H4"), book.at("J4"), book.at("N4"), book.at("B5")}),
              (QStringList{u"000001"_s, u"1968.07.19"_s, u"410122196807190000"_s, u"=1+1"_s, u"刘堃"_s}));
    EXPECT_EQ(book.at("Y4").size(), 32'767);
    // The number's cell differs from the others by the text format "@", which keeps the leading
    // zeros of 000001.
    EXPECT_EQ(book.style("A4"), u"宋体 10 center distributed tttt @"_s);
    for (const char* cell : {"A3", "B4", "H4", "F4", "Y16"})
        EXPECT_EQ(book.style(cell), u"宋体 10 center distributed tttt"_s) << cell;
    EXPECT_EQ(book.widths, QList<double>(25, 10));
    EXPECT_EQ(book.heights, (QList<double>{0.6, 0.6, 1.0} + QList<double>(13, 0.6)));
}

TEST_F(TableOutputs, ChosenItemsWorkbook)
{
    const QString question = u"您确定按您选择的【项目】形成Excel编辑文件吗？"_s;
    openChosenItems();
    tick({u"性别"_s, u"民族"_s, u"学历"_s, u"性别"_s, u"籍贯"_s});
    // 性别 was unticked again, which leaves 民族 1, 学历 2, 籍贯 3. The workbook does not follow these
    // numbers: 籍贯 stands before 学历 there.
    EXPECT_EQ(text("order籍贯"), u"3"_s);
    screenshot("outputs-chosen-items");

    desk.willAnswerYes(question);
    desk.willChooseFolder(outside() + u"/missing"_s);
    desk.willBeTold(u"文件或文件夹不存在");
    click("export");
    // The failed attempt left the screen open with its ticks, so the second one goes ahead without
    // ticking again. Success then closes the screen, leaving one.
    desk.willAnswerYes(question);
    desk.willChooseFolder(outside());
    desk.willBeTold(u"Excel编辑用文件形成完毕！");
    click("export");

    EXPECT_EQ(workspace().screens().size(), 1);
    const Xlsx book = readXlsx(outside() + u"/员工基本信息表.xlsx"_s);
    EXPECT_EQ(book.at("B1"), u"员工基本信息表"_s);
    EXPECT_EQ(book.rows[2].join(u' '), u"员工编号 姓名 民族 籍贯 学历"_s);
    EXPECT_EQ(book.rows[3].join(u' '), u"000001 徐强 汉族 河南省郑州市中牟县 本科"_s);
    // After the export this table holds its heading of five columns and no rows.
    EXPECT_EQ(dbfread(store().path(store::tables::yg_dgdyzk.tableFile())),
              QList<QStringList>{columnNames(store().employees()).first(5)});
}

} // namespace
} // namespace tolvenar::test
