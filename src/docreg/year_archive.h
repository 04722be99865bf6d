#pragma once

#include "docreg/kinds.h"
#include "store/store.h"

#include <set>

/// A year archive is a folder beside the live registers with one table of each kind. It holds the
/// documents that were last processed in its year.
namespace tolvenar::docreg {

/// "WjGd_2014年"
QString archiveFolder(int year);
store::TableId archiveTable(int year, Kind kind);

/// The years that have an archive folder.
std::set<int> archivedYears(const store::Store& store);
/// Those, and the years of the live documents.
std::set<int> yearsWithDocuments(store::Store& store);

/// Moves the year's documents of both kinds into its archive, all or none. What the archive holds stays,
/// except that a live document takes the place of the archived one with its number.
void archiveYear(store::Store& store, int year);

/// Copies back the archived documents whose numbers are not live. False when the folder has neither table.
bool bringYearBack(store::Store& store, int year);

} // namespace tolvenar::docreg
