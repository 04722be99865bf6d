#include "core/dates.h"
#include "transfer/post_history.h"
#include "transfer/print_table.h"
#include "transfer/transfer_documents.h"

namespace tolvenar::transfer {
namespace {

using namespace print_column;
using namespace sheet;

Workbook titled(int columns)
{
    Workbook book;
    book.title = outputTitle.toString();
    book.set({1, 1, 1, columns}, book.title);
    book.style({1, 1, 1, columns}, centredTitle());
    return book;
}

void setLine(Workbook& book, const Range& range, const QString& text, Horizontal side)
{
    book.set(range, text);
    book.style(range, {.horizontal = side, .vertical = Vertical::Centre});
}

QString dateLine(QDate today)
{
    return u"形成日期："_s + dateText(today);
}

} // namespace

Workbook transferSheet(const dbf::Table& printTable, QDate today)
{
    constexpr int headRows = 4;
    const int columns = printTable.columnCount();
    const int lastRow = headRows + printTable.rowCount();

    Workbook book = titled(columns);
    setLine(book, {2, 1, 2, columns}, dateLine(today), Horizontal::Right);
    for (int column = 0; column < columns; ++column) {
        const QString& name = printTable.column(column).name;
        if (column < FirstSlot)
            book.set({3, column + 1, 4, column + 1}, name);
        else
            book.set(4, column + 1, name.chopped(1));
    }
    for (int transfer = 1; transfer <= maximumTransfers; ++transfer)
        book.set({3, of(transfer, Post) + 1, 3, of(transfer, Notes) + 1}, slotTitle(transfer));
    book.stream({headRows + 1, 1, lastRow, columns},
                [printTable](int row, int column) { return trimmed(printTable.text(row, column)); });

    book.style({3, 1, lastRow, columns}, ruled());
    book.setColumnWidths(1, columns, 10);
    book.setColumnWidth(1, 4);
    book.setRowHeights(1, lastRow, 0.6);
    book.setRowHeight(3, 1.0);
    book.page = {.landscape = true, .headingRows = headRows};
    return book;
}

Workbook transferCard(const dbf::Table& printTable, QDate today)
{
    constexpr int columns = 6;
    constexpr int lastRow = 18;
    constexpr QStringView captions[SlotWidth] = {u"岗位名称", u"调岗时间", u"调岗事项记录"};
    const auto value = [&](int column) {
        return printTable.rowCount() > 0 ? trimmed(printTable.text(0, column)) : QString();
    };

    Workbook book = titled(columns);
    setLine(book, "A2:D2", u"员工类别："_s + value(Category), Horizontal::Left);
    setLine(book, "E2:F2", dateLine(today), Horizontal::Right);
    for (int column = 0; const QString& text : {u"员工编号"_s, value(Number), u"姓    名"_s, value(Name),
                                                u"性    别"_s, value(Sex)})
        book.set(3, ++column, text);

    book.style({3, 1, lastRow, columns}, ruled(10, Vertical::Centre));
    book.setRowHeights(1, lastRow, 1.0);
    for (int transfer = 1; transfer <= maximumTransfers; ++transfer) {
        const int top = SlotWidth * transfer + 1;
        book.set({top, 1, top + Notes, 1}, slotTitle(transfer));
        for (const Detail detail : {Post, Time, Notes}) {
            book.set(top + detail, 2, captions[detail].toString());
            book.set({top + detail, 3, top + detail, columns}, value(of(transfer, detail)));
        }
        book.style({top + Notes, 3, top + Notes, columns}, ruled());
        book.setRowHeight(top + Notes, 2.0);
    }
    book.setColumnWidths(1, columns, 12);
    book.setColumnWidth(1, 16);
    book.setColumnWidth(columns, 7);
    return book;
}

} // namespace tolvenar::transfer
