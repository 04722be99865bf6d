#pragma once

#include "core/errors.h"
#include "store/store.h"

/// Tidying employees who share a key. The key cannot tell them apart, so they go by row.
namespace tolvenar::records {

/// The duplicate list, kept in the program folder.
inline const store::TableId yghmxmcfwjzl{u"yghmxmcfwjzl"_s};

/// The rows whose key a later row has too.
dbf::Rows duplicateRows(const dbf::Table& employees);
dbf::Table duplicateListTable(const dbf::Table& employees, const dbf::Rows& rows);

/// A row as the clerk was shown it.
struct Duplicate {
    dbf::Table employees;
    int row = 0;
};

/// The row is no longer the one shown, or no longer has a twin.
class OutdatedDuplicate : public Refusal {
public:
    OutdatedDuplicate();
};

void renameDuplicate(store::Store& store, const Duplicate& shown, const QString& number, const QString& name);
/// For good: neither the archive nor the photo folder is touched.
void deleteDuplicate(store::Store& store, const Duplicate& shown);

} // namespace tolvenar::records
