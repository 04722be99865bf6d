/*
 * Moves employee rows into the archive and back, or drops them from it for good. Each operation
 * edits its tables through one transaction and commits as its last step, so a refusal on the way
 * never reaches the commit. Copies in both directions leave out the archive's deletion date, which
 * deleteEmployees sets itself.
 */
#include "records/archive.h"

#include "core/errors.h"
#include "dbf/queries.h"
#include "records/employee_search.h"
#include "store/transaction.h"

#include <set>

namespace tolvenar::records {
namespace {

using store::EmployeeKey;
namespace tables = store::tables;

/// An item of the same name must not be mistaken for the archive's own date.
QStringList uncopiedColumns(const dbf::Table& archive)
{
    return {archive.column(store::deletionDateColumn).name};
}

// The result is never empty, which restore relies on when it takes the first row.
dbf::Rows requireArchived(const dbf::Table& archive, const EmployeeKey& key)
{
    dbf::Rows rows = key.rowsIn(archive);
    if (rows.empty()) {
        throw Refusal(u"对不起，已删除的暂存资料中没有员工编号【%1】、姓名【%2】的信息档案资料！"_s.arg(
            key.number(), key.name()));
    }
    return rows;
}

} // namespace

void deleteEmployees(store::Store& store, const dbf::Rows& rows)
{
    store::Transaction transaction(store);
    dbf::Table& employees = transaction.edit(tables::qirnxszk);
    dbf::Table& archive = transaction.edit(tables::qirnsqcd);

    // Serves twice: to spot a repeated key in the loop, and to find the photo files afterwards.
    std::set<EmployeeKey> keys;
    const dbf::RowCopier copier(employees, archive, uncopiedColumns(archive));
    for (const int row : rows) {
        const auto [key, isFirst] = keys.emplace(employees, row);
        // Of several given rows with one key, the first is archived, because the archive has one
        // row for a key.
        if (!isFirst)
            continue;
        // An employee deleted before under the same key has that archive row overwritten.
        const std::optional<int> earlier = key->firstRowIn(archive);
        const int target = earlier ? *earlier : key->appendTo(archive);
        copier.copy(row, target);
        archive.setDate(target, store::deletionDateColumn, store.clock().today());
    }
    // Not inside the loop, where removing a row would shift the numbers of those still to be
    // copied.
    employees.removeRows(rows);
    for (const QString& file : store.photos().filesOf({keys.begin(), keys.end()}))
        transaction.removeFile(file);
    transaction.commit();
}

dbf::Rows archivedRows(const dbf::Table& archive, Qt::SortOrder order)
{
    dbf::Rows rows = namedRows(archive);
    dbf::sortRows(rows, archive, store::deletionDateColumn);
    // Within one day the table's order is that of the deletions, so it turns round too.
    if (order == Qt::DescendingOrder)
        std::ranges::reverse(rows);
    return rows;
}

void purge(store::Store& store, const EmployeeKey& key)
{
    store::Transaction transaction(store);
    dbf::Table& archive = transaction.edit(tables::qirnsqcd);
    archive.removeRows(requireArchived(archive, key));
    transaction.commit();
}

void restore(store::Store& store, const EmployeeKey& key)
{
    store::Transaction transaction(store);
    dbf::Table& employees = transaction.edit(tables::qirnxszk);
    dbf::Table& archive = transaction.edit(tables::qirnsqcd);

    // Looked up before the employee table is touched, so a missing key is refused with nothing
    // appended.
    const dbf::Rows archived = requireArchived(archive, key);
    dbf::Rows targets = key.rowsIn(employees);
    // Without an employee of this key a new row is appended; otherwise each one found is
    // overwritten.
    if (targets.empty())
        targets.push_back(key.appendTo(employees));
    const dbf::RowCopier copier(archive, employees, uncopiedColumns(archive));
    for (const int target : targets)
        copier.copy(archived.front(), target);
    archive.removeRows(archived);
    transaction.commit();
}

} // namespace tolvenar::records
