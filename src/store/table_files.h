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

/// One of the data folder's tables, from a folder that holds a copy of the data folder's files.
dbf::Table readTableOfCopy(const QString& folder, const TableId& id);

} // namespace tolvenar::store
