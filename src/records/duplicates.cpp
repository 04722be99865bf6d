/*
 * Finds employee rows that share a key, and renames or removes one of them by its row number.
 * Since a row number may point elsewhere once the table has changed, both changes get their table
 * from editEmployees(), which first compares the row with the one shown. An exception on the way
 * leaves before commit().
 */
#include "records/duplicates.h"

#include "store/transaction.h"

#include <unordered_set>

namespace tolvenar::records {
namespace {

using store::EmployeeKey;

bool isStillThere(const Duplicate& shown, const dbf::Table& employees)
{
    // Comes first because the loop reads this row and uses the same column numbers in both tables.
    if (shown.row >= employees.rowCount() || employees.columns() != shown.employees.columns())
        return false;
    for (int column = 0; column < employees.columnCount(); ++column) {
        if (employees.bytes(shown.row, column) != shown.employees.bytes(shown.row, column))
            return false;
    }
    // Without its twin the row is the employee's only record.
    return EmployeeKey(employees, shown.row).rowsIn(employees).size() > 1;
}

dbf::Table& editEmployees(store::Transaction& transaction, const Duplicate& shown)
{
    dbf::Table& employees = transaction.edit(store::tables::qirnxszk);
    if (!isStillThere(shown, employees))
        throw OutdatedDuplicate();
    return employees;
}

} // namespace

// Walks from the last row up and reports a row when its key was already met further down. With
// keys A, B, A, A in rows 0 to 3, rows 3 and 1 are new while 2 and 0 are reported, which gives 0,
// 2 after the reversal. The last row of each key is therefore not listed.
dbf::Rows duplicateRows(const dbf::Table& employees)
{
    dbf::Rows rows;
    std::unordered_set<EmployeeKey, EmployeeKey::Hash> later;
    later.reserve(employees.rowCount());
    for (int row = employees.rowCount() - 1; row >= 0; --row) {
        if (!later.emplace(employees, row).second)
            rows.push_back(row);
    }
    std::ranges::reverse(rows);
    return rows;
}

dbf::Table duplicateListTable(const dbf::Table& employees, const dbf::Rows& rows)
{
    using dbf::Column;
    dbf::Table list({Column::text(u"员工编号", 20), Column::text(u"姓名", 40), Column::number(u"位置", 16)});
    for (const int row : rows)
        list.setInteger(EmployeeKey(employees, row).appendTo(list), list.columnCount() - 1, row + 1);
    return list;
}

OutdatedDuplicate::OutdatedDuplicate()
    : Refusal(u"对不起，员工资料已在其他窗口中变动，本次操作没有执行！\n请在刷新后的列表中重新选择。"_s)
{
}

void renameDuplicate(store::Store& store, const Duplicate& shown, const QString& number, const QString& name)
{
    store::Transaction transaction(store);
    dbf::Table& employees = editEmployees(transaction, shown);
    // Looks at all rows, the edited one included. Saving with number and name unchanged is refused
    // too, as the key is still found.
    if (EmployeeKey(number, name).firstRowIn(employees)) {
        throw Refusal(u"【员工编号】为%1、【员工姓名】为%2的员工本系统已经存在，不能进行【保存】！\n"
                      "请重新编辑员工编号和姓名！"_s.arg(number, name));
    }
    employees.setText(shown.row, store::NumberColumn, number);
    employees.setText(shown.row, store::NameColumn, name);
    transaction.commit();
}

void deleteDuplicate(store::Store& store, const Duplicate& shown)
{
    store::Transaction transaction(store);
    editEmployees(transaction, shown).removeRows({shown.row});
    transaction.commit();
}

} // namespace tolvenar::records
