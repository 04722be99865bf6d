#include "docreg/year_archive.h"

#include "core/errors.h"
#include "dbf/queries.h"
#include "docreg/tables.h"

#include <unordered_map>
#include <unordered_set>

namespace tolvenar::docreg {
namespace {

constexpr int firstYear = 1980;
constexpr int lastYear = 2100;

bool isHandled(int year)
{
    return year >= firstYear && year <= lastYear;
}

dbf::Table archiveToAddTo(store::Store& store, int year, Kind kind, const dbf::Table& live)
{
    const store::TableId id = archiveTable(year, kind);
    if (!store.has(id))
        return dbf::Table(live.columns());
    dbf::Table archive = store.table(id);
    if (archive.columns() != live.columns())
        throw DamagedFile(store.path(id.tableFile()), u"它的项目与当前数据库的不一致"_s);
    return archive;
}

void moveToArchive(store::Transaction& transaction, int year, Kind kind)
{
    const dbf::Table live = readRegister(transaction.store(), kind);
    const dbf::Table archived = archiveToAddTo(transaction.store(), year, kind, live);
    const int key = live.columnIndex(describe(kind).keyColumn);
    const int processed = live.columnIndex(column_names::processed);

    std::unordered_map<BytesView, int> replaceable;
    for (int row = 0; row < archived.rowCount(); ++row)
        replaceable.try_emplace(archived.bytes(row, key), row);
    replaceable.erase(BytesView());

    dbf::Table& archive = transaction.put(archiveTable(year, kind), archived);
    const dbf::RowCopier copier(live, archive);
    const dbf::Rows moving =
        dbf::rowsWhere(live, [&](int row) { return live.date(row, processed).year() == year; });
    for (const int row : moving) {
        // A place is taken only once, so two live documents with one number both survive.
        const auto place = replaceable.extract(live.bytes(row, key));
        copier.copy(row, place ? place.mapped() : archive.appendRow());
    }
    transaction.put(describe(kind).table, live).removeRows(moving);
}

void copyFromArchive(store::Transaction& transaction, int year, Kind kind)
{
    const dbf::Table archive = readRegister(transaction.store(), kind, archiveTable(year, kind));
    const dbf::Table before = readRegister(transaction.store(), kind);
    const int archivedKey = archive.columnIndex(describe(kind).keyColumn);
    const int liveKey = before.columnIndex(describe(kind).keyColumn);

    std::unordered_set<BytesView> taken;
    for (int row = 0; row < before.rowCount(); ++row)
        taken.insert(before.bytes(row, liveKey));

    dbf::Table& live = transaction.put(describe(kind).table, before);
    const dbf::RowCopier copier(archive, live);
    for (int row = 0; row < archive.rowCount(); ++row) {
        if (taken.insert(archive.bytes(row, archivedKey)).second)
            copier.copy(row, live.appendRow());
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
        const int year = folder.section(u'_', -1).left(4).toInt();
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
            if (const int year = live.date(row, processed).year(); isHandled(year))
                years.insert(year);
        }
    }
    return years;
}

void archiveYear(store::Store& store, int year)
{
    store::Transaction transaction(store);
    for (const Kind kind : bothKinds)
        moveToArchive(transaction, year, kind);
    transaction.commit();
}

bool bringYearBack(store::Store& store, int year)
{
    store::Transaction transaction(store);
    bool found = false;
    for (const Kind kind : bothKinds) {
        if (store.has(archiveTable(year, kind))) {
            copyFromArchive(transaction, year, kind);
            found = true;
        }
    }
    transaction.commit();
    return found;
}

} // namespace tolvenar::docreg
