/*
 * Moves a year's documents from the live registers into that year's archive folder and copies them
 * back. archiveYear() and bringYearBack() each run both kinds through one transaction, so the two
 * tables change together or not at all. Documents are matched by the bytes of their number, and
 * different documents that share one are gathered as NumberClash records for the caller to ask
 * about or report. The other functions find the archives and read them without changing anything.
 */
#include "docreg/year_archive.h"

#include "core/errors.h"
#include "core/file_system.h"
#include "core/gbk.h"
#include "dbf/queries.h"
#include "docreg/tables.h"

#include <unordered_map>

namespace tolvenar::docreg {
namespace {

constexpr int firstYear = 1980;
constexpr int lastYear = 2100;

bool isHandled(int year)
{
    return year >= firstYear && year <= lastYear;
}

/// A row of one table and a row of another with the same columns hold the same document, to the byte.
bool isSameDocument(const dbf::Table& one, int oneRow, const dbf::Table& other, int otherRow)
{
    // Goes by column position, so the two tables must also have their columns in the same order.
    for (int column = 0; column < int(one.columns().size()); ++column) {
        if (one.bytes(oneRow, column) != other.bytes(otherRow, column))
            return false;
    }
    return true;
}

NumberClash clashOf(Kind kind, const dbf::Table& archive, int archivedRow, const dbf::Table& live,
                    int liveRow)
{
    // The positions come from `live` and the title's is used on `archive` too, which holds because
    // both have the same columns.
    const int key = live.columnIndex(describe(kind).keyColumn);
    const int title = live.columnIndex(column_names::title);
    return {kind, live.text(liveRow, key), archive.text(archivedRow, title), live.text(liveRow, title)};
}

dbf::Table archiveToAddTo(store::Store& store, int year, Kind kind, const dbf::Table& live)
{
    const store::TableId id = archiveTable(year, kind);
    requireOwnFiles(store, id);
    // A year that has no table yet starts with an empty one shaped like the live register.
    if (!store.has(id))
        return dbf::Table(live.columns());
    dbf::Table archive = store.table(id);
    // Rows are compared column by column later on, so an archive of another shape is refused
    // before anything is copied into it.
    if (archive.columns() != live.columns())
        throw DamagedFile(store.path(id.tableFile()), u"它的项目与当前数据库的不一致"_s);
    return archive;
}

void moveToArchive(store::Transaction& transaction, int year, Kind kind, std::vector<NumberClash>& clashes)
{
    const dbf::Table live = readRegister(transaction.store(), kind);
    const dbf::Table archived = archiveToAddTo(transaction.store(), year, kind, live);
    const int key = live.columnIndex(describe(kind).keyColumn);
    const int processed = live.columnIndex(column_names::processed);

    // Maps each archived number to the row that may be overwritten. The keys are views into
    // `archived`, which stays unchanged while rows are written to the transaction's own table.
    // When the archive holds a number twice, the first row is the one offered.
    std::unordered_map<BytesView, int> replaceable;
    for (int row = 0; row < archived.rowCount(); ++row)
        replaceable.try_emplace(archived.bytes(row, key), row);
    // Documents without a number are not the same document, so a blank one never takes another's
    // place and is appended instead.
    replaceable.erase(BytesView());

    dbf::Table& archive = transaction.put(archiveTable(year, kind), archived);
    const dbf::RowCopier copier(live, archive);
    // Rows are chosen by the year of their processed date: for 2014, a document dated 2014-12-31
    // moves and one dated 2015-01-01 stays.
    const dbf::Rows moving =
        dbf::rowsWhere(live, [&](int row) { return live.date(row, processed).year() == year; });
    for (const int row : moving) {
        // A place is taken only once, so two live documents with one number both survive.
        const auto place = replaceable.extract(live.bytes(row, key));
        if (place && !isSameDocument(archived, place.mapped(), live, row))
            clashes.push_back(clashOf(kind, archived, place.mapped(), live, row));
        copier.copy(row, place ? place.mapped() : archive.appendRow());
    }
    // The moved rows leave the register in the same transaction that adds them to the archive, so
    // a document cannot end up in neither or in both.
    transaction.put(describe(kind).table, live).removeRows(moving);
}

void copyFromArchive(store::Transaction& transaction, Kind kind, const dbf::Table& archive,
                     std::vector<NumberClash>& keptOut)
{
    const dbf::Table before = readRegister(transaction.store(), kind);
    const int archivedKey = archive.columnIndex(describe(kind).keyColumn);
    const int liveKey = before.columnIndex(describe(kind).keyColumn);

    // The document that holds each number in the live register: one that was there, or one just copied.
    std::unordered_map<BytesView, std::pair<const dbf::Table*, int>> holders;
    // The keys are views into `before` and `archive`, not into the live table that grows below, so
    // they stay valid while rows are appended.
    for (int row = 0; row < before.rowCount(); ++row)
        holders.try_emplace(before.bytes(row, liveKey), &before, row);

    dbf::Table& live = transaction.put(describe(kind).table, before);
    const dbf::RowCopier copier(archive, live);
    for (int row = 0; row < archive.rowCount(); ++row) {
        // One lookup both tests and claims the number. If the archive holds number 12 in two
        // different rows and the register has none, the first is copied and the second is then
        // measured against it and reported as kept out.
        const auto [holder, isNew] = holders.try_emplace(archive.bytes(row, archivedKey), &archive, row);
        if (isNew) {
            // An archived row identical to the holder needs neither a copy nor a report, so
            // bringing a year back twice adds nothing the second time.
            copier.copy(row, live.appendRow());
        } else if (const auto [table, liveRow] = holder->second;
                   !isSameDocument(archive, row, *table, liveRow)) {
            keptOut.push_back(clashOf(kind, archive, row, *table, liveRow));
        }
    }
}

} // namespace

QString archiveFolder(int year)
{
    return u"WjGd_%1年"_s.arg(year);
}

store::TableId archiveTable(int year, Kind kind)
{
    return {archiveFolder(year) + u'/' + describe(kind).table.path};
}

std::set<int> archivedYears(const store::Store& store)
{
    std::set<int> years;
    for (const QString& folder : foldersIn(store.root())) {
        // From "WjGd_2014年" this takes "2014年", then "2014". A name without a number there gives
        // 0, which isHandled() turns down.
        const int year = folder.section(u'_', -1).left(4).toInt();
        // Rebuilding the whole name from the year rejects folders that merely end alike, such as
        // "Copy_2014年".
        if (isHandled(year) && folder.compare(archiveFolder(year), Qt::CaseInsensitive) == 0)
            years.insert(year);
    }
    return years;
}

std::set<int> yearsWithDocuments(store::Store& store)
{
    std::set<int> years = archivedYears(store);
    for (const Kind kind : bothKinds) {
        const dbf::Table live = readRegister(store, kind);
        const int processed = live.columnIndex(column_names::processed);
        for (int row = 0; row < live.rowCount(); ++row) {
            // The range check also keeps out a document without a valid date, whose year is 0.
            if (const int year = live.date(row, processed).year(); isHandled(year))
                years.insert(year);
        }
    }
    return years;
}

std::optional<dbf::Table> readArchive(store::Store& store, int year, Kind kind)
{
    const store::TableId id = archiveTable(year, kind);
    requireOwnFiles(store, id);
    if (!store.has(id))
        return std::nullopt;
    return readRegister(store, kind, id);
}

bool archiveYear(store::Store& store, int year, const MayReplace& mayReplace)
{
    // As the commit would, but before the archive's tables are read through whatever stands there.
    requireFolderOrNothing(store.path(archiveFolder(year)));
    store::Transaction transaction(store);
    std::vector<NumberClash> clashes;
    for (const Kind kind : bothKinds)
        moveToArchive(transaction, year, kind, clashes);
    // The question comes once, with the clashes of both kinds together, and before the commit.
    // Returning here leaves the transaction uncommitted, so the registers and the archive stay as
    // they were.
    if (!clashes.empty() && !mayReplace(clashes))
        return false;
    transaction.commit();
    return true;
}

BroughtBack bringYearBack(store::Store& store, int year)
{
    // Both archives are read before the transaction begins, so a damaged second table stops the
    // work before the first has been copied.
    std::vector<std::pair<Kind, dbf::Table>> archives;
    for (const Kind kind : bothKinds) {
        if (std::optional<dbf::Table> archive = readArchive(store, year, kind))
            archives.emplace_back(kind, *std::move(archive));
    }

    BroughtBack result{.found = !archives.empty()};
    store::Transaction transaction(store);
    // The archive itself is only read: its documents stay there as well as in the register.
    for (const auto& [kind, archive] : archives)
        copyFromArchive(transaction, kind, archive, result.keptOut);
    transaction.commit();
    return result;
}

std::vector<ArchivedCopy> archivedCopies(store::Store& store, Kind kind, const QString& key)
{
    std::vector<ArchivedCopy> copies;
    // A number that GBK cannot express cannot be in a table, so there is nothing to look for.
    if (key.isEmpty() || !gbk::canEncode(key))
        return copies;
    // Encoded once, so that rows are compared by bytes as they are stored, without decoding each
    // one.
    const Bytes wanted = gbk::encode(key);
    for (const int year : archivedYears(store)) {
        // The guard is inside the loop, so one damaged year costs just its own copies. Errors
        // other than DamagedFile still reach the caller.
        try {
            const std::optional<dbf::Table> archive = readArchive(store, year, kind);
            if (!archive)
                continue;
            const int column = archive->columnIndex(describe(kind).keyColumn);
            const int title = archive->columnIndex(column_names::title);
            for (int row = 0; row < archive->rowCount(); ++row) {
                if (archive->bytes(row, column) == wanted)
                    copies.push_back({year, archive->text(row, title)});
            }
        } catch (const DamagedFile&) {
            // An archive that cannot be read is named where it is used: here it must not hold up today's
            // mail.
        }
    }
    return copies;
}

} // namespace tolvenar::docreg
