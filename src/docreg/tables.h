#pragma once

#include "docreg/kinds.h"
#include "store/transaction.h"

/// The register's tables lie in the program folder itself, so backup, exchange and formatting never
/// touch them.
namespace tolvenar::docreg {

/// The organisation's data in its first row, and the stock phrases spread over all rows.
inline const store::TableId Morvdb_glzk_sz{u"Morvdb_glzk_sz"_s};

/// Creates whichever of the settings table and the two registers is missing, and refuses one that
/// is damaged.
void prepareTables(store::Store& store);

/// These throw DamagedFile also for a sound table that lacks one of the columns we rely on.
dbf::Table readSettings(store::Store& store);
dbf::Table readRegister(store::Store& store, Kind kind);
/// A register that is not live, such as a year archive's, is read only from files of its own.
dbf::Table readRegister(store::Store& store, Kind kind, const store::TableId& id);

/// Refuses, by name, what would let a register that is not live be read or written under a second name,
/// above all as a live register: anything at its folder's name but a real folder or nothing, a table or memo
/// file that is not a plain file, or a file that is one of the live registers' own. A missing table passes.
void requireOwnFiles(store::Store& store, const store::TableId& id);

/// Scratch tables are held in memory; this clears away the files that one may have left behind.
void removeScratchTable(store::Transaction& transaction, QStringView name);

} // namespace tolvenar::docreg
