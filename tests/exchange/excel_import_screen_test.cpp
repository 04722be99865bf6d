/*
 * Drives the Excel import screen from choosing a workbook to the stored result. The usual path is
 * to choose a file, relate it to its sheet, tick the items to import, pick one of the modes
 * append, replace or overwrite, and execute. Answers to dialogs are queued on desk before the
 * click that raises them, and results are read from the store or from the disk. Refusals are
 * tested for what they leave in place as much as for their message.
 */
#include "exchange/excel_import_screen.h"
#include "exchange/import_template.h"
#include "support/main_window_fixture.h"
#include "support/readers.h"

#include <QTest>

namespace tolvenar::test {
namespace {

using exchange::MappingList;

class ExcelImportScreen : public MainWindowTest {
protected:
    void SetUp() override
    {
        useSample();
        exchange::layDownImportTemplate(store());
        launch();
        // Opening the screen asks this question, so the answer has to be waiting before the menu
        // entry is chosen.
        desk.willAnswerYes(u"您确定要从Excel文件中导入员工档案资料吗？");
        choose("drexcwj");
    }

    void chooseFile(const QString& path)
    {
        desk.willChooseFile(path);
        click("chooseFile");
    }

    void relateTemplate()
    {
        chooseFile(importTemplate);
        click("relate");
    }

    MappingList* list() { return find<MappingList>("Grid_mbk1"); }
    QModelIndex cell(int row, int column) { return list()->model()->index(row, column); }

    void clickCell(int row, int column)
    {
        list()->setFocus();
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                          list()->visualRect(cell(row, column)).center());
        settle();
    }

    // The order of the rows matters, as target numbers are given in the order of ticking.
    void tick(std::initializer_list<int> rows)
    {
        for (const int row : rows)
            clickCell(row, MappingList::Tick);
    }

    // Queues the confirmation and then the outcome, in the order in which they appear. The
    // question names the template, so this serves only for that workbook.
    void execute(QStringView outcome)
    {
        desk.willAnswerYes(u"Excel导入模版.xls】Excel表格中的内容导入到");
        desk.willBeTold(outcome);
        click("execute");
    }

    const QString importTemplate = root() + u"/Excel导入模版.xls"_s;
};

TEST_F(ExcelImportScreen, AppendsTheTemplatesRowsAndStartsOver)
{
    screenshot("exchange-excel-start");
    EXPECT_LE(find("ygdrexwj")->minimumSizeHint().width(), ui::Screen::roomOnSmallDisplay.width());
    relateTemplate();
    // Without a tick no mode can be chosen: the box springs back.
    desk.willBeTold(u"请选择导入的字段！");
    click("append");
    EXPECT_FALSE(find<QCheckBox>("append")->isChecked());

    tick({0, 1});
    click("replace");
    tick({2, 7});
    EXPECT_FALSE(isEnabled("execute")) << "a new tick asks for the mode again";
    click("overwrite");
    // The modes exclude one another, so choosing one clears the other.
    click("append");
    EXPECT_FALSE(find<QCheckBox>("overwrite")->isChecked());
    EXPECT_THAT(text("explanation"), HasText(u"追加到目标字库数据后面"_s));
    screenshot("exchange-excel-mapping");

    // Declining leaves the mapping and the mode as they are, so the next execute needs no new
    // ticks.
    desk.willAnswerNo(u"目标数据库中吗？");
    click("execute");
    execute(u"文件内容已经导入到【员工档案】数据库中！");
    screenshot("exchange-excel-result");
    // The sample has twelve employees, so what follows the first twelve values is the template's
    // three rows.
    EXPECT_EQ(valuesOf(onDisk(store::tables::qirnxszk), u"出生年月").sliced(12).join(u' '),
              u"1980.05.12 2001.09.08 1958.11.30"_s);
    // Rows count from 0, so 12 is the first of the appended employees.
    EXPECT_EQ(find<ui::ListView>("drmbk_zdls1")->chosenRow(), 12);
    EXPECT_EQ(find<ui::ListView>("drmbk_zdls1")->text(12, 0), u"000001"_s);
    EXPECT_FALSE(isEnabled("execute") || isEnabled("chooseFile") || isEnabled("append"));

    click("startOver");
    EXPECT_EQ(text("heading"), u"Excel文件导入"_s);
    relateTemplate();
    desk.willBeTold(u"请选择导入的字段！");
    click("append");
    // Starting over forgets the earlier ticks, so the first new one gets number 1 again.
    tick({3});
    EXPECT_EQ(cell(3, MappingList::TargetNumber).data().toInt(), 1);
}

TEST_F(ExcelImportScreen, TypedNumbersAndLettersRepairTheColumns)
{
    relateTemplate();
    tick({0, 1});
    clickCell(0, MappingList::ImportNumber);
    // Return stores the number and moves one row down. Row 0 becomes 2 and row 1 becomes 1, which
    // exchanges their targets.
    for (const Qt::Key key : {Qt::Key_2, Qt::Key_Return, Qt::Key_1, Qt::Key_Return})
        press(key);
    EXPECT_EQ(list()->currentIndex(), cell(2, MappingList::ImportNumber));
    for (int row = 2; row < list()->model()->rowCount(); ++row)
        press(Qt::Key_Return);
    // Return on the last row leaves no current cell, and the next Return begins again at the top.
    EXPECT_FALSE(list()->currentIndex().isValid());
    press(Qt::Key_Return);
    EXPECT_EQ(list()->currentIndex(), cell(0, MappingList::ImportNumber));

    const auto typeLetter = [&](Qt::Key key) {
        clickCell(0, MappingList::SheetColumn);
        press(key);
        press(Qt::Key_Return);
    };
    typeLetter(Qt::Key_Z);
    // Letters are ignored until the columns are set by hand.
    EXPECT_EQ(cell(0, MappingList::SheetColumn).data().toString(), u"A"_s);
    click("byHand");
    typeLetter(Qt::Key_Z);
    click("replace");
    // Any letter can be typed, and whether the sheet has that column is checked only on execution.
    execute(u"列号【Z】在Excel表格中不存在");
    typeLetter(Qt::Key_G);
    execute(u"已经导入");

    const dbf::Table employees = onDisk(store::tables::qirnxszk);
    // Row 1, with the names of column B, now has import number 1 and fills 员工编号. Row 0, moved to
    // column G, has number 2 and fills 姓名.
    EXPECT_EQ(valuesOf(employees, u"员工编号").join(u' '), u"张三 李四 王五"_s);
    EXPECT_EQ(valuesOf(employees, u"姓名").join(u' '), u"北京市 河南省 辽宁省"_s);
}

TEST_F(ExcelImportScreen, EachNumberTypedAheadGoesToItsOwnRow)
{
    relateTemplate();
    tick({0, 1, 2});
    clickCell(0, MappingList::ImportNumber);
    // The keys come without a pause, so each Return must have moved to the next row before the
    // following digit is taken.
    typeAhead(u"3\n1\n2\n");
    QStringList numbers;
    for (int row = 0; row < 3; ++row)
        numbers.append(cell(row, MappingList::ImportNumber).data().toString());
    EXPECT_EQ(numbers.join(u' '), u"3 1 2"_s);
    EXPECT_EQ(list()->currentIndex(), cell(3, MappingList::ImportNumber));
}

TEST_F(ExcelImportScreen, EachRefusalLeadsBackToWhereItCanBeMended)
{
    for (const auto& [name, message] :
         {std::pair{u"/新格式.xlsx"_s, u"不是系统要求的版本"}, {u"/改名.XLS"_s, u"不是Excel 5.0"}}) {
        // Both files hold the same two bytes, so the two messages can only come from their names.
        writeFile(outside() + name, "PK");
        chooseFile(outside() + name);
        desk.willBeTold(message);
        click("relate");
        EXPECT_EQ(text("file"), QString());
    }

    chooseFile(importTemplate);
    // A wrong sheet name does not cost the chosen file: the name is typed again and relating
    // succeeds.
    type("sheetName", u"没有这张");
    desk.willBeTold(u"现有的工作表：【员工档案】");
    click("relate");
    type("sheetName", u"员工档案");
    click("relate");

    // Row 1 is ticked second and gets number 2, which it keeps although row 0 is clicked once
    // more.
    tick({0, 1, 0});
    click("append");
    execute(u"您选择导入的EXCEL文件格式不是系统要求的格式！");
    EXPECT_EQ(store().employees().rowCount(), 12);
    relateTemplate();
    EXPECT_EQ(cell(1, MappingList::TargetNumber).data().toInt(), 2) << "the ticks are kept";
}

TEST_F(ExcelImportScreen, ACharacterTheTablesCannotHoldIsRefusedByItsCellBeforeTheQuestion)
{
    const QString workbook = outside() + u"/生僻字.xls"_s;
    runPython(R"(
import sys, xlwt
book = xlwt.Workbook(encoding='utf-8')
sheet = book.add_sheet('员工档案')
for row, values in enumerate([['000001', '张三', '男'], ['000002', '李𠮷', '女']]):
    for column, value in enumerate(values):
        sheet.write(row, column, value)
book.save(sys.argv[1])
)",
              {workbook});
    chooseFile(workbook);
    click("relate");
    tick({0, 1});
    click("append");
    // No answer to the import question is queued, because the refusal has to come first. Rows
    // count from 1 and the sheet has no heading, so the second employee is in row 2.
    desk.willBeTold(
        u"对不起，Excel表格第2行、B列中的字符【𠮷】(U+20BB7)不在本系统使用的GBK字库中，无法保存！");
    click("execute");
    EXPECT_EQ(store().employees().rowCount(), 12);
}

TEST_F(ExcelImportScreen, TheEuroSignIsRefusedAndWhatIsCutIsTold)
{
    const QString workbook = outside() + u"/长名.xls"_s;
    const auto importNames = [&](const QString& second, QStringView outcome, bool asked) {
        runPython(R"(
import sys, xlwt
book = xlwt.Workbook(encoding='utf-8')
sheet = book.add_sheet('员工档案')
for row, values in enumerate([['000001', sys.argv[2]], ['000002', '李四']]):
    for column, value in enumerate(values):
        sheet.write(row, column, value)
book.save(sys.argv[1])
)",
                  {workbook, second});
        chooseFile(workbook);
        click("relate");
        tick({0, 1});
        click("append");
        if (asked)
            desk.willAnswerYes(u"长名.xls】Excel表格中的内容导入到");
        desk.willBeTold(outcome);
        click("execute");
    };

    // Sixteen characters take 32 bytes in GBK. Fifteen of them, 30 bytes, are kept, and the
    // outcome names the cell that was cut.
    importNames(
        QString(16, u'张'),
        u"文件内容已经导入到【员工档案】数据库中！\n其中有1项内容超出了项目的宽度，超出的部分已截去：\n"
        "Excel表格第1行、B列【姓名】",
        true);
    EXPECT_EQ(valuesOf(onDisk(store::tables::qirnxszk), u"姓名").value(12), QString(15, u'张'));

    // After an import the file chooser stays disabled until the screen starts over.
    click("startOver");
    importNames(u"张€"_s,
                u"对不起，Excel表格第1行、B列中的字符【€】(U+20AC)不在本系统使用的GBK字库中，无法保存！",
                false);
    // Twelve of the sample and two of the first import; the refused one added none, not even its
    // good row.
    EXPECT_EQ(store().employees().rowCount(), 14);
}

TEST_F(ExcelImportScreen, RowsAreOverwrittenOnlyInTheOrderThatTheListShows)
{
    relateTemplate();
    tick({6});
    click("overwrite");
    // Keeps four employees, in reverse order, while the screen still shows the old list.
    const dbf::Table reordered = store().employees().withRows({3, 2, 1, 0});
    store::Transaction transaction(store());
    transaction.put(store::tables::qirnxszk, reordered);
    transaction.commit();

    execute(u"已在其他窗口中变动");
    EXPECT_EQ(valuesOf(store().employees(), u"籍贯"), valuesOf(reordered, u"籍贯"));
    EXPECT_EQ(find<ui::ListView>("drmbk_zdls1")->text(0, 1), reordered.text(0, 1));
    // The first try stored nothing but brought the list up to date, so the same mapping now goes
    // through.
    execute(u"已经导入");
    EXPECT_EQ(valuesOf(store().employees(), u"籍贯").first(3).join(u' '), u"北京市 河南省 辽宁省"_s);
}

TEST_F(ExcelImportScreen, AMappingDoesNotOutliveTheItems)
{
    relateTemplate();
    tick({1});
    click("append");
    // Adding an item changes the table that the ticks refer to, so execution is blocked.
    addItems({dbf::Column::date(u"后加的项目")});
    EXPECT_FALSE(isEnabled("execute"));
}

} // namespace
} // namespace tolvenar::test
