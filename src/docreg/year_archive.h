#pragma once

#include "docreg/kinds.h"
#include "store/store.h"

#include <functional>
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

/// The archive's table, or nothing when there is none. Refuses, by name, anything at the folder's name but a
/// real folder, and tables that are not files of the archive's own (see requireOwnFiles()).
std::optional<dbf::Table> readArchive(store::Store& store, int year, Kind kind);

/// Two different documents with one number, one archived and one live.
struct NumberClash {
    Kind kind;
    QString key;
    QString archivedTitle;
    QString liveTitle;
};
/// Asked before an archived document is replaced by a different one; true lets it be replaced.
using MayReplace = std::function<bool(const std::vector<NumberClash>&)>;

/// Moves the year's documents of both kinds into its archive, all or none. What the archive holds stays,
/// except that a live document takes the place of the archived one with its number. Where that is a
/// different document, `mayReplace` is asked first; when it declines, nothing moves and this returns false.
bool archiveYear(store::Store& store, int year, const MayReplace& mayReplace);

struct BroughtBack {
    bool found = false; ///< whether the folder held either table
    /// The archived documents that stayed out, because a different live one has their number.
    std::vector<NumberClash> keptOut;
};
/// Copies back the archived documents whose numbers are not live.
BroughtBack bringYearBack(store::Store& store, int year);

struct ArchivedCopy {
    int year;
    QString title;
};
/// The documents of every archive that can be read that have this number, year by year.
std::vector<ArchivedCopy> archivedCopies(store::Store& store, Kind kind, const QString& key);

} // namespace tolvenar::docreg
