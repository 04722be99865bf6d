#pragma once

#include "core/journal.h"
#include "dbf/table.h"

namespace tolvenar::dbf {

/// What a table's header says besides its columns and rows.
struct Label {
    QDate changed;
    Bytes containerFile; ///< empty for a free table
    bool isContainer = false;
};

/// The content of the table's file and of its memo file. Both point into `table`.
file_change::Write tableImage(const Table& table, const Label& label);
file_change::Write memoImage(const Table& table);

struct TablePatches {
    file_change::Patch table;
    file_change::Patch memos;
};

/// The bytes that turn the files of `stored` into those of `changed`: none at all when the two are
/// equal. Gives nothing when only writing the files anew will do, or when that is cheaper.
std::optional<TablePatches> patchesBetween(const Table& stored, const Table& changed, QDate today);

} // namespace tolvenar::dbf
