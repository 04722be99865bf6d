#pragma once

#include "dbf/container.h"
#include "store/tables.h"

/// Reads tables from any folder, ours or one from outside. Nothing is written, no path found inside
/// a file is followed, and whatever is missing or damaged throws DamagedFile with its name.
namespace tolvenar::store {

/// The table `id` as it lies under `root`, with the short column names of its header.
dbf::StoredTable readStoredTable(const QString& root, const TableId& id);

/// Refuses anything but a plain file at the name of one of the program folder's own files, a link above
/// all. Nothing there is no refusal.
void requireOwnFile(const QString& path);

/// A member, read from `path`, under its long column names. Where the two disagree, the refusal names both.
dbf::Table underLongNames(const dbf::StoredTable& stored, const TableId& id, const dbf::Container& container,
                          const QString& path);

/// One of the data folder's tables, from a folder that holds a copy of the data folder's files, as every
/// reader takes it (`dbf::asEveryReaderReads`).
dbf::Table readTableOfCopy(const QString& folder, const TableId& id);

/// Refuses, as damage to its file in `folder`, the first value that not every reader reads as we do: a text
/// or memo that is not GBK, a date that is neither blank nor a day of the calendar, a number, logical value
/// or date and time that is none. A table from outside that holds one would be unreadable to other programs
/// once it is ours, or read otherwise. Names the record by its 员工编号 where it has one. The container's
/// memos are binary and pass.
void requireReadableValues(const dbf::Table& table, const TableId& id, const QString& folder);

} // namespace tolvenar::store
