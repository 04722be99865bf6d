/*
 * Builds workbooks in memory, saves them with writeXlsx in the folder outside(), and reads the
 * finished file back with readXlsx, so that layout, text and styles are judged as a reader of the
 * file meets them. The last test makes the same call on disks that fail or fill up and compares
 * images of the folder taken before and after. The fixture StoreTest lends the working file system
 * and the folder.
 */
#include "core/paths.h"
#include "sheet/xlsx_writer.h"
#include "support/faulty_disk.h"
#include "support/full_disk.h"
#include "support/store_fixture.h"
#include "support/workbooks.h"

namespace tolvenar::test {
namespace {

using namespace sheet;
using XlsxWriter = StoreTest;

TEST_F(XlsxWriter, WritesMergesStylesAndSizes)
{
    Workbook book;
    book.set("A1:C1", u"标题"_s);
    book.style("A1:C1", centredTitle(22));
    book.set("A2:A3", u"竖"_s);
    book.set("B2", u"右上"_s);
    book.set("B3:C3", u"右下"_s);
    // The styled range reaches down to row 4, which has no text, and so the file has a fourth row
    // of empty cells.
    book.style("A2:C4", ruled(14));
    book.frame("A2:C4");
    book.setColumnWidths(1, 3, 10);
    // The single column is set after the range that contains it and keeps its own value: 10, 10,
    // 10 becomes 10, 7, 10. The heights below go the same way.
    book.setColumnWidth(2, 7);
    book.setRowHeights(1, 4, 1.2);
    book.setRowHeight(3, 2.4);

    const Xlsx seen = readXlsx(writeXlsx(book, files, outside(), u"表"_s).path);
    EXPECT_EQ(seen.rows,
              (QList<QStringList>{
                  {u"标题"_s, {}, {}}, {u"竖"_s, u"右上"_s, {}}, {{}, u"右下"_s, {}}, {{}, {}, {}}}));
    EXPECT_EQ(seen.merges, (QStringList{u"A1:C1"_s, u"A2:A3"_s, u"B3:C3"_s}));
    EXPECT_EQ(seen.style("A1"), u"黑体 22 center center ----"_s);
    // The last four marks stand for the left, right, top and bottom border. B2 touches the top of
    // the frame A2:C4 and has its m third; C4 is the frame's lower right corner and has m second
    // and fourth.
    EXPECT_EQ(seen.style("B2"), u"宋体 14 center distributed ttmt"_s);
    EXPECT_EQ(seen.style("C4"), u"宋体 14 center distributed tmtm"_s);
    // openpyxl takes a merge's right edge from its first cell.
    EXPECT_EQ(seen.style("C3").section(u' ', 4), u"-mtt"_s);
    EXPECT_EQ(seen.widths, (QList<double>{10, 7, 10}));
    EXPECT_EQ(seen.heights, (QList<double>{1.2, 1.2, 2.4, 1.2}));
}

TEST_F(XlsxWriter, EveryValueArrivesAsTextAndAnOverlongOneIsCut)
{
    QStringList values{u"007"_s,        u"110101198005120011"_s, u"=1+1"_s,
                       u"<r>a&b</r>"_s, u"上\r\n下"_s,           QString(40'000, u'长')};
    Workbook book;
    // The function gets its column counted from 0, as an index into the list, while a cut cell's
    // position counts from 1: the sixth value is reported as 6.
    book.stream("A1:F1", [values](int, int column) { return values[column]; });

    const WrittenWorkbook written = writeXlsx(book, files, outside(), u"../a:b"_s);
    // The slash and the colon turn into their full-width forms, so the title stays one file name
    // inside the folder and does not climb out of it.
    EXPECT_EQ(written.path, outside() + u"/..／a：b.xlsx"_s);
    ASSERT_EQ(written.cutCells.size(), 1u);
    EXPECT_EQ(written.cutCells[0].left, 6);
    // Two values come back changed: the line break arrives as a bare \n, and 40,000 characters are
    // cut to 32,767, the most that an Excel cell holds.
    values[4] = u"上\n下"_s;
    values[5].truncate(32'767);
    const Xlsx seen = readXlsx(written.path);
    EXPECT_EQ(seen.rows, QList<QStringList>{values});
    EXPECT_TRUE(seen.style("A1").endsWith(u'@'));
    EXPECT_FALSE(seen.style("E1").endsWith(u'@'));
}

TEST_F(XlsxWriter, AControlCharacterLeavesTheFileReadable)
{
    Workbook book;
    // XML 1.0 does not allow U+0001, even escaped, so one such character in the sheet would make a
    // parser reject the whole file. Reading the neighbour B1 shows that the file still parses.
    book.title = u"甲\x01<乙"_s;
    book.set("A1", book.title);
    book.set("B1", u"丙"_s);
    EXPECT_EQ(readXlsx(writeXlsx(book, files, outside(), book.title).path).at("B1"), u"丙"_s);
}

TEST_F(XlsxWriter, ATargetThatCannotBeWrittenIsRefusedAndTheEarlierFileKept)
{
    Workbook book;
    book.set("A1", u"新"_s);
    writeFile(outside() + u"/表.xlsx"_s, "earlier");
    // This name differs from the target in its extension alone; it belongs to the image and must
    // outlast the failures and the final save.
    writeFile(outside() + u"/表.XLS"_s, "edited");
    const FolderImage before = imageOf(outside());

    // Staging, syncing and renaming.
    for (int operation = 0; operation < 3; ++operation) {
        FaultyDisk disk(outside(), operation);
        EXPECT_THROW(writeXlsx(book, disk, outside(), u"表"_s), WriteError);
        // Each failure must leave the folder as it was, with no staging file, which also gives the
        // next round the same start.
        EXPECT_EQ(imageOf(outside()), before);
    }
    // The disk fills up under the workbook, or under its rows while they wait to be packed.
    Workbook large;
    large.stream("A1:A5000", [](int, int) { return u"行"_s; });
    for (const auto& [content, room] : {std::pair(&book, 2000), {&large, 100'000}}) {
        const FullDisk full(room);
        EXPECT_THROW(writeXlsx(*content, files, outside(), u"表"_s), WriteError);
    }
    EXPECT_EQ(imageOf(outside()), before);

    writeXlsx(book, files, outside(), u"表"_s);
    // One name differs after the save that succeeds: the new workbook has taken the place of the
    // earlier one.
    EXPECT_EQ(differences(imageOf(outside()), before), QStringList{u"表.xlsx"_s});
}

} // namespace
} // namespace tolvenar::test
