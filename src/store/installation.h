#pragma once

#include "store/store.h"

namespace tolvenar::store {

/// Whether the program folder has no data yet.
bool isNewInstallation(Store& store);

class Transaction;

/// Makes the data folder ready for work: lays down a new one where there is none, brings an old one
/// to the current layout, and makes again what is missing and can be derived. Runs at start-up and
/// after a restore. `aboutToRebuild` is called before work that takes a while.
///
/// All of it goes into `transaction`, which must hold no change of the data folder yet, so that a start
/// that fails later on leaves the folder as it was. Throws DamagedFile when a table that holds the clerk's
/// own data is missing or damaged.
void prepareDataFolder(Transaction& transaction, const std::function<void()>& aboutToRebuild);
/// The same as a step of its own.
void prepareDataFolder(
    Store& store, const std::function<void()>& aboutToRebuild = [] {});

/// The transfer register or the deleted-record archive in step with the items of `employees`: its own
/// columns, then the copies of the items that `employees` has as they are, then a copy of each item that it
/// lacks. Copies of items that `employees` does not have, or has of another kind, are dropped.
dbf::Table companionInStep(const TableId& id, const dbf::Table& companion, const dbf::Table& employees);

/// Whether the table holds nothing of the clerk's own, so that start-up makes it again when it is missing.
bool canBeMadeAgain(const TableId& id);

/// Sees to it that a copy of the data folder can be restored: writes the mirror tables, and makes again what
/// is damaged and can be derived. Throws DamagedFile, as start-up would, for damage to the clerk's own data.
void prepareToCopyDataFolder(Store& store);

/// Removes what is of no use between runs and writes the mirror tables.
void tidyAtExit(Store& store);

/// Removes the `*.bak` and `*.tbk` copies that other programs leave in the data folder.
void removeBackupCopies(Transaction& transaction);

} // namespace tolvenar::store
