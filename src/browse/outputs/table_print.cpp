/*
 * Turns a selection into a printable table. The number of columns picks one of three layouts,
 * which fixes the paper and the type size. Column widths are measured on the same shortened cell
 * text that the rows print, so the two must go on sharing one function. The rows are made one by
 * one in a function handed to the page flow, and each reports progress as it is made.
 */
#include "browse/outputs/table_print.h"

#include "core/gbk.h"
#include "print/typesetting.h"
#include "store/items.h"

#include <numeric>

namespace tolvenar::browse {
namespace {

using namespace print;

constexpr int keyColumns = 2;

struct TableLayout {
    int mostItems;
    QStringView name;
    Paper paper;
    double typeSize;
};

// Ordered by capacity, because the first entry with enough room is taken: seven columns are too
// many for 2 + 4 and get the layout for eight items. The last entry holds the most items a table
// may have, so the search always ends on an entry.
constexpr TableLayout tableLayouts[] = {
    {4, u"qirnqbdy", a4, 10},
    {8, u"qirnqbdy8", a4.landscape(), 9.5},
    {mostItemsInTable, u"qirnqbdy12", Paper{210, 297, 12}.landscape(), 8.5},
};

QString cellText(const dbf::Table& employees, int row, int column)
{
    constexpr size_t mostBytes = 100;
    if (store::kindOf(employees.column(column)) == store::ItemKind::Date)
        return employees.text(row, column);
    // Blanks go first, so that padding neither counts towards the limit nor brings on the
    // ellipsis.
    const BytesView whole = trimmed(employees.bytes(row, column));
    const BytesView shown = gbk::cut(whole, mostBytes);
    return gbk::decode(shown) + (shown.size() < whole.size() ? u"…"_s : QString());
}

/// Each column gets what its longest value needs. Where the page is too narrow for that, the widest give way.
Widths columnWidths(const Selection& selection, const std::vector<int>& columns, Font font, double room)
{
    constexpr size_t sampledRows = 1000;
    constexpr double padding = 3;

    Widths widths;
    // Measures at most a thousand rows, evenly spread: 2500 rows give a step of 3 and 834 samples.
    const size_t step = selection.rows.size() / sampledRows + 1;
    for (const int column : columns) {
        // A long name may take two lines or more.
        double needed = textWidth(selection.employees.column(column).name.left(4), font);
        for (size_t index = 0; index < selection.rows.size(); index += step)
            needed = std::max(needed,
                              textWidth(cellText(selection.employees, selection.rows[index], column), font));
        widths.push_back(needed + padding);
    }

    // Narrowest first, each column may take an equal share of the room left, and what it does not
    // need passes to the wider ones. With a room of 100, needs of 20, 50 and 60 meet limits of
    // 33.3, 40 and 40, so the widths become 20, 40 and 40.
    Widths ascending = widths;
    std::ranges::sort(ascending);
    double limit = room;
    for (size_t index = 0; index < ascending.size(); ++index) {
        limit = room / double(ascending.size() - index);
        room -= std::min(ascending[index], limit);
    }
    // Room remains here only when every column got its need; it is then shared out equally.
    for (double& width : widths)
        width = std::min(width, limit) + room / double(widths.size());
    return widths;
}

} // namespace

Document tablePrint(const Selection& selection, std::vector<int> columns, const QString& unitLine,
                    const Progress& progress)
{
    // Drops surplus columns from the end, which also keeps the layout search below within the
    // array.
    columns.resize(std::min<size_t>(columns.size(), keyColumns + mostItemsInTable));
    const TableLayout& layout = *std::ranges::find_if(tableLayouts, [&](const TableLayout& one) {
        return std::ssize(columns) <= keyColumns + one.mostItems;
    });
    const dbf::Table& employees = selection.employees;
    const int count = int(selection.rows.size());

    Row head{9};
    for (const int column : columns)
        head.cells.push_back(caption(employees.column(column).name).sized(layout.typeSize));
    const auto line = [&](int index) {
        Row row{7.5};
        for (const int column : columns) {
            const bool isMemo = store::kindOf(employees.column(column)) == store::ItemKind::Memo;
            row.cells.push_back(value(cellText(employees, selection.rows[index], column))
                                    .sized(layout.typeSize)
                                    .aligned(isMemo ? Align::Left : Align::Centre));
        }
        progress(index + 1, count);
        return Rows{row};
    };

    const QString title = u"员工基本信息表"_s;
    return {layout.name, title, layout.paper, [&](Flow& flow) {
                flow.heading(title, unitLine, u"共 %1 人"_s.arg(count));
                const Font font{Face::Song, layout.typeSize};
                flow.table(columnWidths(selection, columns, font, flow.body().width()), {head}, count, line);
            }};
}

} // namespace tolvenar::browse
