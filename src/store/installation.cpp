/*
 * Brings a data folder to a state the program can work with, and puts it in order for copying and
 * at exit. Preparation reads the clerk's own tables first and throws on damage before it stages a
 * change; then it migrates old layouts, and last fills in what can be derived, because those
 * tables take their columns from the finished employee table. The steps share one Transaction, so
 * their changes count once the caller commits.
 */
#include "store/installation.h"

#include "core/errors.h"
#include "store/settings.h"
#include "store/table_files.h"
#include "store/upgrades.h"

#include <QDir>

namespace tolvenar::store {
namespace {

// A table listed here needs a branch in addWhatIsMissing() that makes it again, since
// prepareToCopyDataFolder() drops it when it is damaged.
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
        // A line is six characters of number, one separator and the region, so sliced(7) skips the
        // separator. Both calls need a line of at least seven characters; trimming takes off a
        // carriage return.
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

void layDownNewFolder(Transaction& transaction)
{
    transaction.put(tables::qirnbase, dbf::Container().table());
    transaction.put(tables::qirnxszk, dbf::Table(fixedColumns()));
    transaction.put(tables::gxhshezhi, Settings::newTable());
    for (const TableId* companion : tables::companions)
        transaction.put(*companion, dbf::Table(ownColumnsOf(*companion)));
}

/// A table that we read or patch through a link would lead the next change out of the data folder.
void requireOwnTableFiles(const Store& store)
{
    for (const TableId* id : tables::inDataFolder) {
        for (const QString& file : {id->tableFile(), id->memoFile(), id->indexFile()})
            requireOwnFile(store.path(file));
    }
}

/// Reads everything that cannot be made again, before anything is written.
void checkOwnData(Store& store)
{
    const dbf::Container container = store.container();
    const auto check = [&](const TableId& id, const dbf::Columns& firstColumns) {
        if (!beginsWith(store.table(id), firstColumns))
            throw DamagedFile(store.path(id.tableFile()), u"缺少系统固定的项目"_s);
    };

    // CategoryColumn is 4, so number, name, sex and ethnic group are required here. The fifth
    // fixed column is left out because this check runs before the migration of an old layout.
    dbf::Columns inEveryLayout = fixedColumns();
    inEveryLayout.resize(CategoryColumn);
    check(tables::qirnxszk, inEveryLayout);
    Settings(store).check();
    for (const TableId* companion : tables::companions) {
        // A companion that the container does not list is no damage: addWhatIsMissing() makes an
        // empty one.
        if (container.lists(companion->name()))
            check(*companion, ownColumnsOf(*companion));
    }
}

/// Whether the table is there, sound, and begins with these columns.
bool isUsable(const Transaction& transaction, const TableId& id, const dbf::Columns& columns)
{
    try {
        return beginsWith(transaction.table(id), columns);
    } catch (const DamagedFile&) {
        // Damage means that the table can be replaced; other errors still reach the caller.
        return false;
    }
}

/// The working copy can be as large as the employee table, and nothing reads its rows, so it is not loaded.
bool workingCopyFits(const Transaction& transaction, const dbf::Table& employees)
{
    const dbf::Container container = transaction.container();
    return transaction.has(tables::qirn_llzk) &&
           container.columnNames(tables::qirn_llzk.name()) ==
               container.columnNames(tables::qirnxszk.name()) &&
           (!employees.hasMemos() ||
            QFileInfo::exists(transaction.store().path(tables::qirn_llzk.memoFile())));
}

void addWhatIsMissing(Transaction& transaction, const std::function<void()>& aboutToRebuild)
{
    const dbf::Table employees = transaction.table(tables::qirnxszk);
    const dbf::Container container = transaction.container();
    Settings::complete(transaction);

    for (const TableId* companion : tables::companions) {
        if (container.lists(companion->name()))
            continue;
        aboutToRebuild();
        // Leftover files of an unlisted companion are removed before the new table is put, so that
        // the removal does not follow the new table in the transaction.
        removeMatching(transaction, dataFolder, {companion->name() + u".*"_s});
        transaction.put(*companion, companionInStep(*companion, dbf::Table(), employees));
    }

    if (!workingCopyFits(transaction, employees))
        transaction.put(tables::qirn_llzk, dbf::Table(employees.columns()));
    if (!transaction.has(tables::yg_dgdyzk))
        transaction.put(tables::yg_dgdyzk, dbf::Table(fixedColumns()));
    if (!transaction.has(tables::zhaopian))
        transaction.put(tables::zhaopian, Photos::emptyIndexTable());
    if (!isUsable(transaction, tables::sfzhmgsd, regionColumns()))
        transaction.put(tables::sfzhmgsd, regionTable());

    transaction.drop(tables::ygqt_dyzk);
    removeMatching(transaction, {}, {tables::ygqt_dyzk.name() + u".*"_s});
}

} // namespace

bool isNewInstallation(Store& store)
{
    // Recovery comes first so that the folder is judged as it stands afterwards. An unreadable
    // folder is refused, because an empty listing of it would pass for a new installation.
    store.recover();
    requireReadableFolder(store.path(dataFolder));
    return filesIn(store.path(dataFolder)).isEmpty();
}

void prepareDataFolder(Transaction& transaction, const std::function<void()>& aboutToRebuild)
{
    Store& store = transaction.store();
    const bool isNew = isNewInstallation(store);
    requireOwnTableFiles(store);
    if (isNew)
        layDownNewFolder(transaction);
    else
        checkOwnData(store);
    if (hasOldLayout(transaction.table(tables::qirnxszk))) {
        aboutToRebuild();
        migrateOldLayout(transaction);
    }
    laobb_shengji(transaction);
    addWhatIsMissing(transaction, aboutToRebuild);
}

void prepareDataFolder(Store& store, const std::function<void()>& aboutToRebuild)
{
    Transaction transaction(store);
    prepareDataFolder(transaction, aboutToRebuild);
    transaction.commit();
}

// The own columns come fresh from ownColumnsOf(), and the scan starts behind them, at column 6 for
// the archive. A copy stays if an equal column is among the items, so an item that changed its
// kind loses the old copy and gets a new one at the end. For example, copies A, B against items B,
// C (a memo), D give B, D, C. A companion that already fits is returned unchanged.
dbf::Table companionInStep(const TableId& id, const dbf::Table& companion, const dbf::Table& employees)
{
    dbf::Columns columns = ownColumnsOf(id);
    const dbf::Columns items = userItems(employees);
    for (int column = int(columns.size()); column < companion.columnCount(); ++column) {
        if (std::ranges::find(items, companion.column(column)) != items.end())
            columns.push_back(companion.column(column));
    }
    columns = withMissing(std::move(columns), memosLast(items));
    return columns == companion.columns() ? companion : companion.withColumns(std::move(columns));
}

bool canBeMadeAgain(const TableId& id)
{
    return std::ranges::find(derivedTables, id.path, &TableId::path) != std::end(derivedTables);
}

void prepareToCopyDataFolder(Store& store)
{
    // Own data is checked before the mirrors are written, so damage there stops the work early.
    // The mirrors come before the loop, which then reads the derived tables in their latest state.
    checkOwnData(store);
    store.writeMirrors();

    Transaction transaction(store);
    bool foundDamage = false;
    for (const TableId* id : derivedTables) {
        try {
            // A derived table that is merely missing does not count as damage; start-up makes it
            // again after a restore.
            if (store.has(*id))
                readStoredTable(store.root(), *id);
        } catch (const DamagedFile&) {
            transaction.drop(*id);
            foundDamage = true;
        }
    }
    if (!foundDamage)
        return;
    // The dropped tables now count as missing, so they are made again in the same transaction.
    addWhatIsMissing(transaction, [] {});
    transaction.commit();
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
