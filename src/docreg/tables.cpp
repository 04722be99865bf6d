/*
 * Creates, checks and opens the settings table and the registers. Each read goes through readWith,
 * which compares the table with the columns that the program needs. A register other than the live
 * one must first pass requireOwnFiles. prepareTables does its creating and clearing in one
 * transaction.
 */
#include "docreg/tables.h"

#include "core/errors.h"
#include "core/file_system.h"

#include <QFile>

#include <filesystem>

namespace tolvenar::docreg {
namespace {

using dbf::Column;

// Serves both to create the table and to check an existing one. A column added here therefore
// makes readSettings refuse tables that were stored without it.
dbf::Columns settingsColumns()
{
    return {Column::text(u"单位名称", 100), Column::text(u"单位地址", 100), Column::text(u"联系电话", 60),
            Column::text(u"签发姓名", 60),  Column::number(u"签阅人", 6),   Column::text(u"签收人", 60),
            Column::text(u"备注", 60),      Column::text(u"来文拟办", 200), Column::text(u"发文拟办1", 200),
            Column::text(u"发文拟办2", 200)};
}

// Columns are found by name and type, so their order does not matter and extra ones are accepted.
dbf::Table readWith(store::Store& store, const store::TableId& id, const dbf::Columns& columns)
{
    dbf::Table table = store.table(id);
    for (const Column& column : columns) {
        if (!table.findColumn(column.name, column.type))
            throw DamagedFile(store.path(id.tableFile()), u"其中缺少【%1】项目"_s.arg(column.name));
    }
    return table;
}

} // namespace

void prepareTables(store::Store& store)
{
    constexpr int firstReaderCount = 2;

    store::Transaction transaction(store);
    if (store.has(Morvdb_glzk_sz)) {
        // Read only for the check, with the result dropped. A damaged table throws here, before
        // anything is committed.
        readSettings(store);
    } else {
        // The reference leads to the table inside the transaction, so the first row, with 2 for
        // 签阅人, is committed along with it.
        dbf::Table& settings = transaction.put(Morvdb_glzk_sz, dbf::Table(settingsColumns()));
        settings.setInteger(settings.appendRow(), settings.columnIndex(u"签阅人"), firstReaderCount);
    }
    for (const Kind kind : bothKinds) {
        if (store.has(describe(kind).table))
            readRegister(store, kind);
        else
            transaction.put(describe(kind).table, dbf::Table(describe(kind).columns));
    }
    removeScratchTable(transaction, u"mrvs_ybryqzzk");
    transaction.commit();
}

dbf::Table readSettings(store::Store& store)
{
    return readWith(store, Morvdb_glzk_sz, settingsColumns());
}

dbf::Table readRegister(store::Store& store, Kind kind)
{
    return readRegister(store, kind, describe(kind).table);
}

dbf::Table readRegister(store::Store& store, Kind kind, const store::TableId& id)
{
    // The live register skips this check, which would otherwise find its files to be the live ones
    // and refuse them.
    if (id.path != describe(kind).table.path)
        requireOwnFiles(store, id);
    return readWith(store, id, describe(kind).columns);
}

void requireOwnFiles(store::Store& store, const store::TableId& id)
{
    // Dropping the last part of the path leaves the folder: "a/b/c" gives "a/b". A path without a
    // slash has no folder of its own to check.
    if (id.path.contains(u'/')) {
        const QString folder = store.path(id.path.section(u'/', 0, -2));
        if (const QString reason = whyNoFolder(folder); !reason.isEmpty())
            throw DamagedFile(folder, reason);
    }
    for (const QString& file : {store.path(id.tableFile()), store.path(id.memoFile())}) {
        if (const QString reason = whyNoPlainFile(file); !reason.isEmpty())
            throw DamagedFile(file, reason);
        for (const Kind kind : bothKinds) {
            for (const QString& live : {describe(kind).table.tableFile(), describe(kind).table.memoFile()}) {
                std::error_code unknown;
                // Compares the files themselves and not their names, so a hard link to a live
                // register is found too. With the error code given, a file that cannot be
                // compared, such as a missing one, counts as different and does not throw.
                if (std::filesystem::equivalent(QFile(file).filesystemFileName(),
                                                QFile(store.path(live)).filesystemFileName(), unknown))
                    throw DamagedFile(file, u"它与【%1】是同一个文件"_s.arg(live));
            }
        }
    }
}

void removeScratchTable(store::Transaction& transaction, QStringView name)
{
    for (const QString& file : filesIn(transaction.store().root())) {
        // Compares the name up to its first dot, ignoring case, so files with any extension go,
        // while a longer name that merely begins the same way stays.
        if (file.section(u'.', 0, 0).compare(name, Qt::CaseInsensitive) == 0)
            transaction.removeFile(file);
    }
}

} // namespace tolvenar::docreg
