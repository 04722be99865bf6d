#pragma once

#include "store/store.h"

namespace tolvenar::store {

/// Whether the program folder has no data yet.
bool isNewInstallation(Store& store);

/// Makes the data folder ready for work: lays down a new one where there is none, brings an old one
/// to the current layout, and makes again what is missing and can be derived. Runs at start-up and
/// after a restore. `aboutToRebuild` is called before work that takes a while.
///
/// Throws DamagedFile, with no file changed, when a table that holds the clerk's own data is missing
/// or damaged.
void prepareDataFolder(
    Store& store, const std::function<void()>& aboutToRebuild = [] {});

/// Whether the table holds nothing of the clerk's own, so that start-up makes it again when it is missing.
bool canBeMadeAgain(const TableId& id);

/// Sees to it that a copy of the data folder can be restored: writes the mirror tables, and makes again what
/// is damaged and can be derived. Throws DamagedFile, as start-up would, for damage to the clerk's own data.
void prepareToCopyDataFolder(Store& store);

/// Removes what is of no use between runs and writes the mirror tables.
void tidyAtExit(Store& store);

class Transaction;

/// Removes the `*.bak` and `*.tbk` copies that other programs leave in the data folder.
void removeBackupCopies(Transaction& transaction);

} // namespace tolvenar::store
