/*
 * Checks the import of spreadsheet cells into the employee table, and the numbering that pairs
 * table columns with sheet columns. The import tests build a sheet in memory, or read a workbook,
 * run importSheet on a store in a fresh folder and then compare what has reached the disk, the
 * notice built from the returned counts, or the text of a refusal. Most expected values depend on
 * the tidy pass, which removes records without a name after the cells are written. The mapping
 * tests need no store: they tick and number rows and look at the pairs that result.
 */
#include "exchange/sheet_import.h"
#include "sheet/xls_reader.h"
#include "support/fault_sweep.h"
#include "support/locations.h"
#include "support/readers.h"
#include "support/store_fixture.h"

namespace tolvenar::test {
namespace {

using namespace exchange;
namespace tables = store::tables;
using dbf::Column;
using sheet::XlsSheet;
using Value = XlsSheet::Value;

// Row and column indexes start at zero, while notices and refusals count rows from one and give
// columns as letters. Rows may differ in length, since the inner loop follows the length of the
// row at hand.
XlsSheet sheetOf(const std::vector<std::vector<Value>>& rows)
{
    XlsSheet sheet;
    for (int row = 0; row < std::ssize(rows); ++row) {
        for (int column = 0; column < std::ssize(rows[row]); ++column)
            sheet.setValue(row, column, rows[row][column]);
    }
    return sheet;
}

// In a pair the table column comes first and the sheet column second, so {5, 1} fills the sixth
// table column from column B.
const std::vector<ColumnPair> numberAndName{{store::NumberColumn, 0}, {store::NameColumn, 1}};

class SheetImport : public StoreTest {
protected:
    void SetUp() override { useNewFolder(); }

    void import(const XlsSheet& sheet, const std::vector<ColumnPair>& pairs, ImportMode mode)
    {
        importSheet(store(), tables::qirnxszk, sheet, pairs, mode);
    }

    /// The cells of these columns as "a,b|c,d".
    QString stored(int first, int last)
    {
        // Reads the table from disk and not from the store the import ran on, so a result that was
        // never written would show up as a difference.
        const dbf::Table table = onDisk(tables::qirnxszk);
        QStringList rows;
        for (int row = 0; row < table.rowCount(); ++row) {
            QStringList cells;
            for (int column = first; column <= last; ++column)
                cells.append(table.text(row, column));
            rows.append(cells.join(u','));
        }
        return rows.join(u'|');
    }
};

// One sheet column feeds four table columns of different kinds, which shows how the same cell
// reads as text, date, memo and number. The text column holds 16 bytes in GBK: the date with a
// note keeps 8 digits and 4 characters, 8 + 8 = 16, and loses the last one. With the leading "a",
// seven characters make 15 bytes, and an eighth would make 17, so it is dropped whole. Text in the
// number column counts as far as it reads as a number, so "1985.1O.15" with its letter O gives
// 1985.1.
TEST_F(SheetImport, EachCellIsTakenByItsOwnKind)
{
    addItems({Column::text(u"文本", 16), Column::date(u"日期"), Column::memo(u"多栏"),
              Column::number(u"数值", 14, 1)});
    const std::pair<Value, QStringView> cases[] = {
        {1.0, u"1,,1,1.0"},
        {13800138000.0, u"13800138000,,13800138000,13800138000.0"},
        {3.456, u"3.46,,3.46,3.5"},
        {0.1 * 3 * 10, u"3,,3,3.0"},
        {19800512.0, u"19800512,1980.05.12,19800512,19800512.0"},
        {QDate(2011, 9, 8), u"2011.09.08,2011.09.08,2011.09.08,0.0"},
        {u" 2011年09月08日"_s, u"2011年09月08日,2011.09.08, 2011年09月08日,2011.0"},
        {u"2011年02月30日"_s, u"2011年02月30日,,2011年02月30日,2011.0"},
        {u"2011年09月08日备注"_s, u"2011年09月08日备,,2011年09月08日备注,2011.0"},
        {u"1985.1O.15"_s, u"1985.1O.15,,1985.1O.15,1985.1"},
        {u"1985/3/15"_s, u"1985/3/15,1985.03.15,1985/3/15,1985.0"},
        {u"a一二三四五六七八"_s, u"a一二三四五六七,,a一二三四五六七八,0.0"},
        {Value(), u",,,0.0"},
    };
    // Replace empties the table of the previous case, so stored() returns a single row without
    // "|". The name in column A is needed, as the tidy pass would otherwise take the record away.
    for (const auto& [value, expected] : cases) {
        import(sheetOf(
                   {{ u"甲"_s,
                      value }}),
               {{store::NameColumn, 0},
                {5, 1},
                {6, 1},
                {7, 1},
                { 8,
                  1 }},
               ImportMode::Replace);
        EXPECT_EQ(stored(5, 8), expected.toString());
    }
}

// The item holds 60 bytes, so 31 characters of two bytes are cut and 30 just fit. Cuts come from
// sheet row 1, from the category in row 3 and from the ten rows 4 to 13, which makes 12. Row 2 has
// no name and is not counted, yet the rows after it keep their sheet numbers.
TEST_F(SheetImport, TellsHowManyValuesWereCutAndListsTheFirstTen)
{
    addItems({Column::text(u"籍贯", 60)});
    const QString tooLong(31, u'长');
    const QString justRight(30, u'长');
    std::vector<std::vector<Value>> rows{
        {u"甲"_s, tooLong, u"在职"_s},
        {u""_s, tooLong}, // the tidy pass takes it away, and its cut with it
        {u"乙"_s, justRight, tooLong},
    };
    for (int row = 3; row < 13; ++row)
        rows.push_back({u"员工%1"_s.arg(row), tooLong});
    // fixedItemCount doubles as the index of the first added item, because items follow directly
    // after the fixed columns.
    const std::vector<ColumnPair> pairs{
        {store::NameColumn, 0}, {store::fixedItemCount, 1}, {store::CategoryColumn, 2}};

    const CutValues cut = importSheet(store(), tables::qirnxszk, sheetOf(rows), pairs, ImportMode::Append);
    EXPECT_EQ(cut.count, 12);
    // The list stops at ten places: rows 1 and 3, then rows 4 to 11. Rows 12 and 13 appear in the
    // count alone.
    QStringList expected{u"其中有12项内容超出了项目的宽度，超出的部分已截去。前10项是："_s,
                         u"Excel表格第1行、B列【籍贯】"_s, u"Excel表格第3行、C列【员工类别】"_s};
    for (int row = 4; row <= 11; ++row)
        expected.append(u"Excel表格第%1行、B列【籍贯】"_s.arg(row));
    EXPECT_EQ(cutNotice(cut), expected.join(u'\n'));
    // Entry 0 of what dbfread returns is the column names, so the first record is entry 1. There
    // the long value has shrunk to the 30 characters that fit.
    const QList<QStringList> stored = dbfread(store().path(tables::qirnxszk.tableFile()));
    EXPECT_EQ(stored.value(1).value(store::fixedItemCount), justRight);
    EXPECT_EQ(stored.value(2).value(store::fixedItemCount), justRight);

    // Counting starts afresh with each import although the records are appended to the same table.
    // When every place can be listed, the notice leaves out the words about the first ten.
    const CutValues one =
        importSheet(store(), tables::qirnxszk, sheetOf({{u"丙"_s, tooLong}}), pairs, ImportMode::Append);
    EXPECT_EQ(cutNotice(one),
              u"其中有1项内容超出了项目的宽度，超出的部分已截去：\nExcel表格第1行、B列【籍贯】"_s);
    const CutValues none =
        importSheet(store(), tables::qirnxszk, sheetOf({{u"丁"_s, justRight}}), pairs, ImportMode::Append);
    EXPECT_EQ(none.count, 0);
    EXPECT_EQ(cutNotice(none), QString());
}

// A cell that gives no date is told by row, column and content, and its field stays empty. The
// blank in row 3 counts as an empty cell and is not told, and 19850315 is accepted as a date
// although it is a number. That leaves rows 2, 4 and 5, which makes 3, and none of them adds to
// the count of cut values.
TEST_F(SheetImport, TellsTheDateCellsThatHoldNoDateAndLeavesThemEmpty)
{
    addItems({Column::date(u"出生年月")});
    const std::vector<std::vector<Value>> rows{
        {u"甲"_s, u"1985年3月15日"_s},
        {u"乙"_s, u"2026.12.28备注"_s},
        {u"丙"_s, u" "_s},
        {u"丁"_s, u"1985.1O.15"_s},
        {u"戊"_s, 3.5},
        {u"己"_s, 19850315.0},
        {u""_s, u"不是日期"_s}, // the tidy pass takes it away, and what it told with it
    };
    const std::vector<ColumnPair> pairs{{store::NameColumn, 0}, {store::fixedItemCount, 1}};
    const CutValues told = importSheet(store(), tables::qirnxszk, sheetOf(rows), pairs, ImportMode::Replace);
    EXPECT_EQ(told.count, 0);
    EXPECT_EQ(told.noDateCount, 3);
    EXPECT_EQ(cutNotice(told), u"其中有3项日期项目的内容不是日期，没有导入：\n"
                               "Excel表格第2行、B列【出生年月】中的【2026.12.28备注】\n"
                               "Excel表格第4行、B列【出生年月】中的【1985.1O.15】\n"
                               "Excel表格第5行、B列【出生年月】中的【3.50】"_s);
    // Six records remain of seven sheet rows, and dbfread gives dates with hyphens. The first and
    // the last hold the same day, one taken from text and the other from a number.
    QStringList dates;
    for (const QStringList& row : dbfread(store().path(tables::qirnxszk.tableFile())).mid(1))
        dates.append(row.value(store::fixedItemCount));
    EXPECT_EQ(dates, (QStringList{u"1985-03-15"_s, {}, {}, {}, {}, u"1985-03-15"_s}));
}

// Overwrite writes sheet rows over records by position and leaves unmapped columns alone, so the
// sex survives while an empty number cell clears the number. Replace starts from an empty table
// and Append adds behind the records. In each mode the tidy pass then strips blanks before names
// and drops nameless records, among them employee 3 when only one sheet row is written.
TEST_F(SheetImport, TheModesAndTheTidyPass)
{
    const std::vector<std::vector<Value>> rows{
        {7.0, u"丙"_s}, {Value(), u" 丁"_s}, {9.0, u"戊"_s}, {10.0, u" "_s}};
    const struct {
        ImportMode mode;
        int sheetRows;
        QStringView expected;
    } cases[] = {
        {ImportMode::Overwrite, 1, u"7,丙,男|2,乙,女"},
        {ImportMode::Overwrite, 4, u"7,丙,男|,丁,女|9,戊,"},
        {ImportMode::Replace, 4, u"7,丙,|,丁,|9,戊,"},
        {ImportMode::Append, 4, u"1,甲,男|2,乙,女|7,丙,|,丁,|9,戊,"},
    };
    addEmployee(u"1", u"甲", {{u"性别", u"男"}});
    addEmployee(u"2", u"乙", {{u"性别", u"女"}, {u"姓名", u"  乙"}});
    addEmployee(u"3", u"");
    const FolderImage before = imageOf(root());
    for (const auto& [mode, sheetRows, expected] : cases) {
        // Puts the three original employees back, because the previous case has changed the table.
        layDown(before, root());
        import(sheetOf({rows.begin(), rows.begin() + sheetRows}), numberAndName, mode);
        EXPECT_EQ(stored(0, 2), expected.toString());
        // Looks at the names through the second reader as well, so that a blank left in the file
        // itself is noticed.
        for (const QStringList& row : dbfread(store().path(tables::qirnxszk.tableFile())))
            EXPECT_FALSE(row[store::NameColumn].startsWith(u' '));
    }
}

// An import is refused as a whole before it changes the folder. Overwriting needs records to write
// over, and Replace and Append need at least one name in the sheet.
TEST_F(SheetImport, WhatWouldLoseOrGarbleRecordsIsRefused)
{
    const XlsSheet sheet = sheetOf({{1.0, u"丙"_s, u"丙"_s}, {2.0, Value(), u"𠮷"_s}});
    // The store is still empty here, so Overwrite finds nothing to write over. The employees are
    // added afterwards for the cases below.
    EXPECT_THAT(refusalOf([&] { import(sheet, numberAndName, ImportMode::Overwrite); }),
                HasText(u"没有可以覆盖的"_s));

    addEmployee(u"1", u"甲");
    addEmployee(u"2", u"乙");
    const FolderImage before = imageOf(root());
    const struct {
        XlsSheet sheet;
        std::vector<ColumnPair> pairs;
        ImportMode mode;
        QStringView expected;
    } cases[] = {
        {sheet, {{store::NumberColumn, 0}}, ImportMode::Replace, u"都没有【姓名】"},
        {sheet, {{store::NumberColumn, 0}}, ImportMode::Append, u"都没有【姓名】"},
        {{}, numberAndName, ImportMode::Replace, u"都没有【姓名】"},
        {sheet, numberAndName, ImportMode::Overwrite, u"第2行没有【姓名】"},
        {sheet,
         {{store::NameColumn, 2}},
         ImportMode::Append,
         u"对不起，Excel表格第2行、C列中的字符【𠮷】(U+20BB7)不在本系统使用的GBK字库中"},
    };
    for (const auto& refused : cases) {
        EXPECT_THAT(refusalOf([&] { import(refused.sheet, refused.pairs, refused.mode); }),
                    HasText(refused.expected.toString()));
        EXPECT_EQ(differences(imageOf(root()), before), QStringList());
    }
}

// The sweep runs the import under faults, and the plain import after it supplies the result that
// is compared. That one replaces everybody too, so neither the old employee nor anything the sweep
// has left can be among the expected rows.
TEST_F(SheetImport, ReplacingEverybodyWithAWorkbookIsAllOrNothing)
{
    addItems({Column::date(u"出生年月"), Column::memo(u"个人简历")});
    addEmployee(u"9", u"甲", {{u"个人简历", u"旧的简历"}});
    const QString path = testFile(u"data/workbooks/libreoffice.xls"_s);
    const XlsSheet sheet = sheet::readXlsSheet(readFile(path), path, u"员工"_s);
    const std::vector<ColumnPair> pairs{{0, 0}, {1, 1}, {4, 2}, {5, 3}, {6, 4}};
    sweepFaults(root(), [&](store::Store& store) {
        importSheet(store, tables::qirnxszk, sheet, pairs, ImportMode::Replace);
    });

    import(sheet, pairs, ImportMode::Replace);
    // Each memo text is 9000 characters long, and the second has one more, so a value cut or mixed
    // up with its neighbour is noticed. Comparing inside EXPECT_TRUE keeps these texts out of a
    // failure message.
    const QString career = u"简历"_s.repeated(4500);
    const QList<QStringList> expected{
        {u"1"_s, u"张三"_s, {}, {}, u"13800138000"_s, u"1980-05-12"_s, career},
        {u"2"_s, u"李四"_s, {}, {}, u"0.33"_s, u"1980-05-13"_s, career + u'。'}};
    EXPECT_TRUE(dbfread(store().path(tables::qirnxszk.tableFile())).sliced(1) == expected);
}

// A tick gives a row the next number, and a table column is paired with the sheet column that
// carries the same number. Ticking rows 2, 0 and 4 hands out 1, 2 and 3, and the pairs come in
// that order, not by row.
TEST(Mapping, NumbersPairTheColumns)
{
    Mapping mapping(store::fixedColumns());
    mapping.listSheetColumns(3);
    EXPECT_FALSE(mapping.isNumbered());
    for (const int row : {2, 0, 4})
        mapping.setTicked(row, true);
    EXPECT_EQ(mapping.pairs(3), (std::vector<ColumnPair>{{2, 2}, {0, 0}})) << "row 4 has no sheet column";

    // Number 3 now stands beside sheet column B, which is index 1. Row 4 has had target number 3
    // since its tick and so finds its partner.
    mapping.setImportNumber(1, 3);
    EXPECT_EQ(mapping.pairs(3), (std::vector<ColumnPair>{{2, 2}, {0, 0}, {4, 1}}));

    // The gap stays, and the highest number is given again: the first row that has it wins.
    mapping.setTicked(0, false);
    // Rows 3 and 4 both have target number 3 now, and row 3 comes first, so it takes column B from
    // row 4.
    mapping.setTicked(3, true);
    EXPECT_EQ(mapping.pairs(3), (std::vector<ColumnPair>{{2, 2}, {3, 1}}));
    EXPECT_TRUE(mapping.isNumbered());

    mapping.setTicked(2, false);
    EXPECT_FALSE(mapping.isNumbered()) << "import number 1 has outlived its tick";
}

// With 28 sheet columns against five fixed ones, the later rows have a sheet column but no table
// column. A tick there gives an import number and leaves the target number at 0, so such a row
// yields no pair.
TEST(Mapping, SurplusAndMistypedSheetColumns)
{
    Mapping mapping(store::fixedColumns());
    mapping.listSheetColumns(28);
    mapping.setTicked(27, true);
    EXPECT_EQ(mapping.rows().back().sheetColumn, u"AB"_s);
    EXPECT_EQ(std::pair(mapping.rows().back().targetNumber, mapping.rows().back().importNumber),
              std::pair(0, 1));

    mapping.setTicked(1, true);
    // Blanks and lower case are accepted. Z is index 25, so AA is 26 and AB, the last of 28
    // columns, is 27. AC would be 28 and is refused, as is an empty entry for a ticked row.
    mapping.setSheetColumn(1, u" aa"_s);
    EXPECT_EQ(mapping.pairs(28), (std::vector<ColumnPair>{{1, 26}}));
    mapping.setSheetColumn(1, u"AC"_s);
    EXPECT_THAT(refusalOf([&] { mapping.pairs(28); }), HasText(u"【姓名】对应的列号【AC】"_s));
    mapping.setSheetColumn(1, {});
    EXPECT_THAT(refusalOf([&] { mapping.pairs(28); }), HasText(u"【姓名】没有对应的Excel列号"_s));
}

} // namespace
} // namespace tolvenar::test
