#pragma once

#include "dbf/table.h"

#include <climits>

namespace tolvenar::dbf {

/// The rows for which `wanted(row)` holds, in table order.
template <typename Predicate>
Rows rowsWhere(const Table& table, Predicate wanted)
{
    Rows rows;
    for (int row = 0; row < table.rowCount(); ++row) {
        if (wanted(row))
            rows.push_back(row);
    }
    return rows;
}

Rows allRows(const Table& table);
QStringList namesOf(const Columns& columns);

/// Orders rows by a text or date column as stored: GBK byte order, blanks first. Equal rows keep their order.
void sortRows(Rows& rows, const Table& table, int column, Qt::SortOrder order = Qt::AscendingOrder);

/// Each value of a column that is not blank, once, trimmed, ascending by its bytes; at most the first
/// `limit`.
QStringList distinctValues(const Table& table, int column, int limit = INT_MAX);

/// Carries values between two tables by column name, where both have the column with one type.
/// Both tables must outlive it and keep their columns.
class RowCopier {
public:
    /// The target's columns named in `except` are never written.
    RowCopier(const Table& source, Table& target, const QStringList& except = {});

    void copy(int sourceRow, int targetRow) const;

private:
    const Table& source_;
    Table& target_;
    std::vector<std::pair<int, int>> pairs_;
};

} // namespace tolvenar::dbf
