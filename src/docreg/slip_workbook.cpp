/*
 * Writes a paper slip into a workbook, with the title in row 1 and the ruled form below it. Both
 * builders describe their cells as places, a caption range and a value range with the column to
 * fill it from, and layOut writes and styles them. The outgoing form always has twelve rows, while
 * the incoming one grows with its readers and computes the rows that follow them. Widths and
 * heights are set last.
 */
#include "docreg/slip_workbook.h"

#include "core/dates.h"

namespace tolvenar::docreg {
namespace {

using sheet::Range;
using sheet::Workbook;

struct Place {
    Range captionAt;
    QStringView caption;
    Range valueAt;
    QStringView column;
};

/// The title across row 1, and the ruled form under it as far as the places reach.
void layOut(Workbook& book, const PaperSlip& slip, std::initializer_list<Place> places)
{
    // The cells go in first, because the title and form ranges below are measured from the size of
    // the filled sheet. Anything that a builder adds outside the places must lie within their
    // reach or be set before this call.
    for (const Place& place : places) {
        book.set(place.captionAt, place.caption.toString());
        book.set(place.valueAt, slip.value(place.column));
    }
    const Range title(1, 1, 1, book.columnCount());
    const Range form(2, 1, book.rowCount(), book.columnCount());
    book.title = slip.fileName();
    book.set(title, slip.title());
    book.style(title, sheet::centredTitle(22));
    book.style(form, sheet::ruled(14));
    book.frame(form);
}

Workbook incomingWorkbook(const PaperSlip& slip)
{
    // Row 1 is the title and rows 2 to 7 hold the fixed cells. The cell addresses and the row
    // heights below rely on this number.
    constexpr int firstReaderRow = 8;
    constexpr int readersInRow = 3;
    const Readers& readers = slip.readers();
    // Rounds up to whole rows. Seven readers give (7 + 2) / 3 = 3 rows, 8 to 10, so the outcome
    // stands in row 11 and the remarks in row 12.
    const int readerRows = (int(readers.size()) + readersInRow - 1) / readersInRow;
    const int outcomeRow = firstReaderRow + readerRows;
    const int lastRow = outcomeRow + 1;

    Workbook book;
    book.set({firstReaderRow, 1, outcomeRow - 1, 1}, u"阅办签字"_s);
    // Runs to the end of the last row, past the last reader if need be, so that empty places get
    // cells as well.
    for (int place = 0; place < readerRows * readersInRow; ++place) {
        const Reader reader = place < std::ssize(readers) ? readers[place] : Reader();
        const int row = firstReaderRow + place / readersInRow;
        // Each reader takes three columns, one for the name and two merged for the date. Names
        // thus stand in columns 2, 5 and 8, and place 4 goes to row 9, column 5, with its date in
        // columns 6 and 7.
        const int column = 2 + place % readersInRow * 3;
        book.set(row, column, reader.name);
        book.set({row, column + 1, row, column + 2}, reader.dateShown());
    }
    layOut(book, slip,
           {
               {"A2", u"来文时间", "B2:D2", u"来文时间"},
               {"E2", u"来文编号", "F2:H2", u"来文编号"},
               {"I2", u"归 卷 号", "J2", u"归卷号"},
               {"A3", u"发文时间", "B3:D3", u"发文时间"},
               {"E3", u"文 件 号", "F3:J3", u"文件号"},
               {"A4", u"来文单位", "B4:J4", u"来文单位"},
               {"A5", u"文件标题", "B5:J5", u"文件标题"},
               {"A6", u"拟办意见", "B6:J6", u"拟办意见"},
               {"A7", u"领导批示", "B7:J7", u"领导批示"},
               {{outcomeRow, 1}, u"办理情况", {outcomeRow, 2, outcomeRow, 10}, u"办理情况"},
               {{lastRow, 1}, u"备    注", {lastRow, 2, lastRow, 8}, u"备注"},
               {{lastRow, 9}, u"收 件 人", {lastRow, 10}, u"收件人"},
           });
    for (int column = 1; const int width : {10, 10, 7, 7, 10, 7, 7, 10, 10, 10})
        book.setColumnWidth(column++, width);
    // These heights cover rows 1 to 7 only. The rows from the first reader on move with the number
    // of readers and are set by range below.
    for (int row = 1; const double height : {1.6, 1.2, 1.2, 1.2, 2.4, 2.0, 2.0})
        book.setRowHeight(row++, height);
    book.setRowHeights(firstReaderRow, outcomeRow - 1, 1.2);
    book.setRowHeights(outcomeRow, lastRow, 1.6);
    return book;
}

Workbook outgoingWorkbook(const PaperSlip& slip)
{
    Workbook book;
    // This caption heads two rows and has no value of its own, so it cannot be a place and is
    // written directly.
    book.set("A7:A8", u"拟稿部门"_s);
    layOut(book, slip,
           {
               {"A2:A3", u"签    发", "B2:C3", u"签发"},
               {"D2", u"缓    急", "E2", u"缓急"},
               {"F2", u"密级", "G2", u"密级"},
               {"D3", u"会    签", "E3:G3", u"会签"},
               {"A4", u"文件标题", "B4:G4", u"文件标题"},
               {"A5", u"主    送", "B5:G5", u"主送"},
               {"A6", u"抄    送", "B6:G6", u"抄送"},
               {"B7", u"部门意见", "C7:G7", u"拟稿意见"},
               {"B8", u"拟 稿 人", "C8", u"拟稿人"},
               {"D8", u"拟稿日期", "E8", u"拟稿日期"},
               {"F8", u"份数", "G8", u"份数"},
               {"A9", u"核稿意见", "B9:G9", u"核稿意见"},
               {"A10", u"文件编号", "B10:G10", u"文件编号"},
               {"A11", u"主 题 词", "B11:G11", u"主题词"},
               {"A12", u"附    件", "B12:G12", u"附件"},
           });
    // One width for each column from A to G, and below one height for each of the twelve rows. A
    // place added to the form needs its entry here too.
    for (int column = 1; const int width : {11, 11, 9, 11, 18, 8, 8})
        book.setColumnWidth(column++, width);
    for (int row = 1; const double height : {1.8, 1.1, 1.8, 2.4, 1.6, 1.6, 1.8, 1.1, 1.8, 1.1, 1.1, 1.1})
        book.setRowHeight(row++, height);
    return book;
}

} // namespace

Workbook slipWorkbook(const PaperSlip& slip)
{
    return slip.kind() == Kind::Incoming ? incomingWorkbook(slip) : outgoingWorkbook(slip);
}

} // namespace tolvenar::docreg
