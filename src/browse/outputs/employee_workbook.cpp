/*
 * Lays a selection out as a workbook: a title, the date of creation, a row of item names, then one
 * row per employee. The two factories differ in columns and title only. Sheet cells count from one
 * while columns and selection rows count from zero, and both workbook and report convert between
 * them through firstDataRow.
 */
#include "browse/outputs/employee_workbook.h"

#include "core/dates.h"
#include "core/notice.h"
#include "store/items.h"

#include <numeric>

namespace tolvenar::browse {
namespace {

// Rows 1 and 2 hold the title and the date, so the names come third and the employees start right
// below.
constexpr int namesRow = 3;
constexpr int firstDataRow = 4;

} // namespace

EmployeeExport EmployeeExport::ofAllItems(const Selection& selection, const QString& conditionLine)
{
    std::vector<int> columns(selection.employees.columnCount());
    // Every column in table order: three columns give 0, 1, 2.
    std::iota(columns.begin(), columns.end(), 0);
    return {selection, columns, u"员工基本信息表（%1）"_s.arg(conditionLine)};
}

EmployeeExport EmployeeExport::ofChosenItems(const Selection& selection, std::vector<int> columns)
{
    return {selection, std::move(columns), u"员工基本信息表"_s};
}

// Needs at least two columns, because the title goes into column width / 2, which would be 0 for
// one.
sheet::Workbook EmployeeExport::workbook(QDate today) const
{
    const int width = int(columns.size());
    // The grid ends with an empty row, for the clerk to go on in.
    const int lastRow = firstDataRow + int(selection.rows.size());

    sheet::Workbook book;
    book.title = title;
    // Up to 7 columns stay upright, 8 to 16 lie across and are fitted to the page width, and wider
    // tables are not fitted.
    book.page = {.landscape = width > 7, .fitsWidth = width <= 16, .headingRows = namesRow};
    book.set(1, width / 2, title);
    book.style({1, width / 2}, {sheet::Face::Hei, 16});
    book.set(2, width / 2, u"形成日期："_s + dateText(today));

    book.style({namesRow, 1, lastRow, width}, sheet::ruled());
    sheet::Style dateStyle = sheet::ruled();
    dateStyle.guardsText = false;
    for (int column = 1; column <= width; ++column) {
        const dbf::Column& item = selection.employees.column(columns[column - 1]);
        book.set(namesRow, column, item.name);
        // Laid over the ruled style of the whole grid, hence after it, and reaching into the empty
        // last row too.
        if (store::kindOf(item) == store::ItemKind::Date)
            book.style({firstDataRow, column, lastRow, column}, dateStyle);
    }
    // The lambda holds a copy of the whole export, so it can still supply cells when this object
    // is gone. Its row and column count from zero within the range, and the row is looked up in
    // selection.rows to find the employee in the table.
    book.stream({firstDataRow, 1, lastRow - 1, width}, [*this](int row, int column) {
        const QString text = selection.employees.text(selection.rows[row], columns[column]);
        return text.startsWith(u' ') || text.endsWith(u' ') ? trimmed(text) : text;
    });

    book.setColumnWidths(1, width, 10);
    book.setRowHeights(1, lastRow, 0.6);
    book.setRowHeight(namesRow, 1.0);
    return book;
}

// Traces each cut cell back to its employee and item: sheet row 7 is entry 3 of selection.rows,
// and sheet column 2 is entry 1 of columns. Only the first mostListed cells are spelled out, while
// the full count goes to listedLines as well.
QString EmployeeExport::report(const sheet::WrittenWorkbook& written) const
{
    QStringList cut;
    const qsizetype total = qsizetype(written.cutCells.size());
    for (const sheet::Range& cell : std::span(written.cutCells).first(size_t(std::min(total, mostListed)))) {
        const dbf::Table& employees = selection.employees;
        const int row = selection.rows.at(cell.top - firstDataRow);
        cut.append(u"【%1】（员工编号：%2）的【%3】"_s.arg(employees.text(row, store::NameColumn),
                                                           employees.text(row, store::NumberColumn),
                                                           employees.column(columns[cell.left - 1]).name));
    }
    QStringList lines{written.nameLine()};
    if (!cut.isEmpty())
        lines.append(u"以下内容太长，表格中只有前%1个字："_s.arg(sheet::mostCharactersInCell));
    lines.append(listedLines(cut, total, mostListed));
    return lines.join(u'\n');
}

} // namespace tolvenar::browse
