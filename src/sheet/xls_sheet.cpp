/*
 * Keeps each row as a list of cells sorted by column, so that reading and writing both find a cell
 * by binary search. Writing grows the sheet as needed; reading a row outside it throws, and a
 * column without a cell reads as empty.
 */
#include "sheet/xls_sheet.h"

#include <algorithm>

namespace tolvenar::sheet {

const XlsSheet::Value& XlsSheet::value(int row, int column) const
{
    static const Value nothing;
    const std::vector<Cell>& cells = rows_.at(row);
    const auto found = std::ranges::lower_bound(cells, column, {}, &Cell::column);
    return found != cells.end() && found->column == column ? found->value : nothing;
}

void XlsSheet::setValue(int row, int column, Value value)
{
    rows_.resize(std::max(rowCount(), row + 1));
    columnCount_ = std::max(columnCount_, column + 1);
    std::vector<Cell>& cells = rows_[row];
    auto place = std::ranges::lower_bound(cells, column, {}, &Cell::column);
    if (place == cells.end() || place->column != column)
        place = cells.emplace(place);
    place->column = column;
    place->value = std::move(value);
}

QString XlsSheet::columnLetters(int column)
{
    constexpr int letters = 26;
    const QChar last(u'A' + column % letters);
    // There is no zero digit, hence the minus one: 26 gives 26 / 26 - 1 = 0, so "A" before "A".
    return column < letters ? QString(last) : columnLetters(column / letters - 1) + last;
}

} // namespace tolvenar::sheet
