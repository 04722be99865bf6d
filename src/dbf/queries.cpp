/*
 * Works on a table's stored bytes to list, sort and sift its rows, and copies cells between two
 * tables. Rows are plain indexes, so a list goes stale once rows are removed from its table.
 * RowCopier matches the columns once, in its constructor, and copy() then only walks the resulting
 * pairs.
 */
#include "dbf/queries.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

namespace tolvenar::dbf {

Rows allRows(const Table& table)
{
    Rows rows(table.rowCount());
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}

QStringList namesOf(const Columns& columns)
{
    QStringList names;
    for (const Column& column : columns)
        names.append(column.name);
    return names;
}

// Descending order uses std::greater instead of reversing an ascending result, which would turn
// equal rows round.
void sortRows(Rows& rows, const Table& table, int column, Qt::SortOrder order)
{
    const auto cell = [&](int row) { return table.cell(row, column); };
    if (order == Qt::AscendingOrder)
        std::ranges::stable_sort(rows, std::less(), cell);
    else
        std::ranges::stable_sort(rows, std::greater(), cell);
}

QStringList distinctValues(const Table& table, int column, int limit)
{
    // The keys are views into the table, which does not change meanwhile; try_emplace keeps the
    // first row of each value.
    std::unordered_map<BytesView, int> firstRows;
    for (int row = 0; row < table.rowCount(); ++row) {
        if (const BytesView value = table.bytes(row, column); !value.empty())
            firstRows.try_emplace(value, row);
    }
    std::vector<std::pair<BytesView, int>> values(firstRows.begin(), firstRows.end());
    const auto end = values.begin() + std::min<qsizetype>(limit, std::ssize(values));
    // With a limit of 3 and 10 values, the 3 smallest come to the front, and only those are sorted
    // and decoded.
    std::nth_element(values.begin(), end, values.end());
    std::sort(values.begin(), end);

    QStringList texts;
    texts.reserve(end - values.begin());
    for (auto value = values.begin(); value != end; ++value)
        texts.append(table.text(value->second, column));
    return texts;
}

RowCopier::RowCopier(const Table& source, Table& target, const QStringList& except)
    : source_(source), target_(target)
{
    for (int to = 0; to < target.columnCount(); ++to) {
        const Column& column = target.column(to);
        const std::optional<int> from = source.findColumn(column.name, column.type);
        if (from && !except.contains(column.name))
            pairs_.emplace_back(*from, to);
    }
}

void RowCopier::copy(int sourceRow, int targetRow) const
{
    for (const auto& [from, to] : pairs_)
        target_.copyCell(targetRow, to, source_, sourceRow, from);
}

} // namespace tolvenar::dbf
