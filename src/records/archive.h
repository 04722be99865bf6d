#pragma once

#include "store/store.h"

/// Deleting employees into the archive `qirnsqcd`, which holds one row for each key, and out of it again.
namespace tolvenar::records {

/// Archives and removes these rows of the employee table as it is now, and removes their photo files.
void deleteEmployees(store::Store& store, const dbf::Rows& rows);

/// The archive's rows that have a name, by their date of deletion.
dbf::Rows archivedRows(const dbf::Table& archive, Qt::SortOrder order);

void purge(store::Store& store, const store::EmployeeKey& key);
/// Moves the archived row into every employee with its key, or into a new one.
void restore(store::Store& store, const store::EmployeeKey& key);

} // namespace tolvenar::records
