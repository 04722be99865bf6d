/*
 * Presents the rows of several tables as one list with continuous positions, and reads a title or
 * key from the right table on request.
 */
#include "docreg/document_list.h"

namespace tolvenar::docreg {

void DocumentList::append(Kind kind, store::TableId id, dbf::Table table, dbf::Rows rows)
{
    size_ += int(rows.size());
    runs_.push_back({kind, std::move(id), std::move(table), std::move(rows)});
}

QString DocumentList::title(int position) const
{
    const auto [run, row] = locate(position);
    return trimmed(run.table.text(row, run.table.columnIndex(column_names::title)));
}

Entry DocumentList::entry(int position) const
{
    const auto [run, row] = locate(position);
    return {run.kind, run.id,
            Bytes(run.table.bytes(row, run.table.columnIndex(describe(run.kind).keyColumn)))};
}

std::pair<const DocumentList::Run&, int> DocumentList::locate(int position) const
{
    Q_ASSERT(position >= 0 && position < size_);
    auto run = runs_.begin();
    // With runs of 3 and 5 rows, position 4 passes the first and becomes 1 in the second. An empty
    // run is skipped, as 0 >= 0.
    for (; position >= std::ssize(run->rows); ++run)
        position -= int(run->rows.size());
    return {*run, run->rows[position]};
}

} // namespace tolvenar::docreg
