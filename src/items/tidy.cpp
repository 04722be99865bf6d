/*
 * Sorts the employee records by one item, or takes the employee data back to its starting layout.
 * Both jobs collect their writes in a Transaction and end with commit().
 */
#include "items/tidy.h"

#include "core/errors.h"
#include "dbf/queries.h"
#include "store/installation.h"
#include "store/settings.h"

namespace tolvenar::items {
namespace {

using namespace store;

bool isBlank(const dbf::Table& table, int row)
{
    for (int column = 0; column < table.columnCount(); ++column) {
        if (!table.bytes(row, column).empty())
            return false;
    }
    return true;
}

} // namespace

void sortRecords(Store& store, const QString& item, Qt::SortOrder order)
{
    const dbf::Table employees = store.employees();
    const std::optional<int> column = employees.findColumn(item);
    if (!column || kindOf(employees.column(*column)) == ItemKind::Memo)
        throw Refusal(u"对不起，本系统中没有可以用来排序的【%1】项目！"_s.arg(item));

    // Row numbers are parted first: if row 0 is complete, row 1 lacks a name, row 2 is blank and
    // row 3 is complete, rows holds 0 and 3, incomplete holds 1, and row 2 is in neither and so is
    // dropped.
    dbf::Rows rows;
    dbf::Rows incomplete;
    for (int row = 0; row < employees.rowCount(); ++row) {
        if (EmployeeKey(employees, row).isComplete())
            rows.push_back(row);
        else if (!isBlank(employees, row))
            incomplete.push_back(row);
    }
    if (rows.empty())
        return;
    dbf::sortRows(rows, employees, *column, order);
    // Appended after the sort, so the incomplete records keep their table order whichever
    // direction was asked for.
    rows.insert(rows.end(), incomplete.begin(), incomplete.end());

    Transaction transaction(store);
    transaction.put(tables::qirnxszk, employees.withRows(rows));
    transaction.commit();
}

void formatDatabase(Store& store, const Progress& progress)
{
    Transaction transaction(store);
    // Tables built from the fixed columns alone lose the user items along with the records.
    for (const TableId& id : {tables::qirnxszk, tables::qirn_llzk, tables::yg_dgdyzk})
        transaction.put(id, dbf::Table(fixedColumns()));
    for (const TableId* companion : tables::companions)
        transaction.put(*companion, dbf::Table(ownColumnsOf(*companion)));
    Settings::clearTransferRecord(transaction);

    removeBackupCopies(transaction);
    requireNamesOfFiles(store.path(photoFolder));
    for (const QString& file : filesIn(store.path(photoFolder)))
        transaction.removeFile(photoFolder + u'/' + file);

    transaction.invalidateScreens();
    transaction.commit(progress);
}

} // namespace tolvenar::items
