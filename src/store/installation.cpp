#include "store/installation.h"

#include "core/errors.h"
#include "store/settings.h"
#include "store/table_files.h"
#include "store/upgrades.h"

#include <QDir>

namespace tolvenar::store {
namespace {

/// The register and the archive: columns of their own, then a copy of every user item.
struct Companion {
    const TableId& id;
    dbf::Columns (*ownColumns)();
};
const Companion companions[] = {{tables::qirnrsdl, registerOwnColumns},
                                {tables::qirnsqcd, archiveOwnColumns}};

const TableId* const derivedTables[] = {&tables::qirn_llzk, &tables::yg_dgdyzk, &tables::zhaopian,
                                        &tables::sfzhmgsd};

dbf::Columns regionColumns()
{
    return {dbf::Column::text(u"身份证号", 6), dbf::Column::text(u"地区", 60)};
}

dbf::Table regionTable()
{
    dbf::Table regions(regionColumns());
    const QString lines = QString::fromStdString(readFile(u":/store/id-regions.tsv"_s));
    for (const QStringView line : qTokenize(lines, u'\n', Qt::SkipEmptyParts)) {
        const int row = regions.appendRow();
        regions.setText(row, 0, line.first(6));
        regions.setText(row, 1, line.sliced(7).trimmed());
    }
    return regions;
}

void removeMatching(Transaction& transaction, const QString& folder, const QStringList& patterns)
{
    for (const QString& name : QDir(transaction.store().path(folder)).entryList(patterns, QDir::Files))
        transaction.removeFile(folder + u'/' + name);
}

void layDownNewFolder(Store& store)
{
    Transaction transaction(store);
    transaction.put(tables::qirnbase, dbf::Container().table());
    transaction.put(tables::qirnxszk, dbf::Table(fixedColumns()));
    transaction.put(tables::gxhshezhi, Settings::newTable());
    for (const Companion& companion : companions)
        transaction.put(companion.id, dbf::Table(companion.ownColumns()));
    transaction.commit();
}

/// Reads everything that cannot be made again, before anything is written.
void checkOwnData(Store& store)
{
    const dbf::Container container = store.container();
    const auto check = [&](const TableId& id, const dbf::Columns& firstColumns) {
        if (!beginsWith(store.table(id), firstColumns))
            throw DamagedFile(store.path(id.tableFile()), u"缺少系统固定的项目"_s);
    };

    dbf::Columns inEveryLayout = fixedColumns();
    inEveryLayout.resize(CategoryColumn);
    check(tables::qirnxszk, inEveryLayout);
    Settings(store).check();
    for (const Companion& companion : companions) {
        if (container.lists(companion.id.name()))
            check(companion.id, companion.ownColumns());
    }
}

/// Whether the table is there, sound, and begins with these columns.
bool isUsable(Store& store, const TableId& id, const dbf::Columns& columns)
{
    try {
        return beginsWith(store.table(id), columns);
    } catch (const DamagedFile&) {
        return false;
    }
}

/// The working copy can be as large as the employee table, and nothing reads its rows, so it is not loaded.
bool workingCopyFits(Store& store)
{
    const dbf::Container container = store.container();
    return store.has(tables::qirn_llzk) &&
           container.columnNames(tables::qirn_llzk.name()) ==
               container.columnNames(tables::qirnxszk.name()) &&
           (!store.employees().hasMemos() || QFileInfo::exists(store.path(tables::qirn_llzk.memoFile())));
}

void addWhatIsMissing(Store& store, const std::function<void()>& aboutToRebuild)
{
    const dbf::Table employees = store.employees();
    const dbf::Container container = store.container();
    Transaction transaction(store);
    Settings::complete(transaction);

    for (const Companion& companion : companions) {
        if (container.lists(companion.id.name()))
            continue;
        aboutToRebuild();
        removeMatching(transaction, dataFolder, {companion.id.name() + u".*"_s});
        transaction.put(companion.id,
                        dbf::Table(withMissing(companion.ownColumns(), memosLast(userItems(employees)))));
    }

    if (!workingCopyFits(store))
        transaction.put(tables::qirn_llzk, dbf::Table(employees.columns()));
    if (!store.has(tables::yg_dgdyzk))
        transaction.put(tables::yg_dgdyzk, dbf::Table(fixedColumns()));
    if (!store.has(tables::zhaopian))
        transaction.put(tables::zhaopian, Photos::emptyIndexTable());
    if (!isUsable(store, tables::sfzhmgsd, regionColumns()))
        transaction.put(tables::sfzhmgsd, regionTable());

    transaction.drop(tables::ygqt_dyzk);
    removeMatching(transaction, {}, {tables::ygqt_dyzk.name() + u".*"_s});
    transaction.commit();
}

} // namespace

bool isNewInstallation(Store& store)
{
    store.recover();
    requireReadableFolder(store.path(dataFolder));
    return filesIn(store.path(dataFolder)).isEmpty();
}

void prepareDataFolder(Store& store, const std::function<void()>& aboutToRebuild)
{
    if (isNewInstallation(store))
        layDownNewFolder(store);
    checkOwnData(store);
    if (hasOldLayout(store.employees())) {
        aboutToRebuild();
        migrateOldLayout(store);
    }
    laobb_shengji(store);
    addWhatIsMissing(store, aboutToRebuild);
}

bool canBeMadeAgain(const TableId& id)
{
    return std::ranges::find(derivedTables, id.path, &TableId::path) != std::end(derivedTables);
}

void prepareToCopyDataFolder(Store& store)
{
    checkOwnData(store);
    store.writeMirrors();

    Transaction transaction(store);
    bool foundDamage = false;
    for (const TableId* id : derivedTables) {
        try {
            if (store.has(*id))
                readStoredTable(store.root(), *id);
        } catch (const DamagedFile&) {
            transaction.drop(*id);
            foundDamage = true;
        }
    }
    if (!foundDamage)
        return;
    transaction.commit();
    addWhatIsMissing(store, [] {});
}

void tidyAtExit(Store& store)
{
    store.writeMirrors();
    Transaction transaction(store);
    removeMatching(transaction, {}, {u"qirn_llzk.*"_s, u"qirn_dyls.*"_s});
    removeBackupCopies(transaction);
    transaction.commit();
}

void removeBackupCopies(Transaction& transaction)
{
    removeMatching(transaction, dataFolder, {u"*.bak"_s, u"*.tbk"_s});
}

} // namespace tolvenar::store
