/*
 * Builds the output table in memory from register rows, taking the employees in the order of the
 * keys. Cells are written by the numbers in print_column, so printColumns() has to create its
 * columns in that same order. A transfer with nothing on file leaves its three cells empty.
 */
#include "transfer/print_table.h"

#include "core/dates.h"
#include "transfer/post_history.h"

#include <unordered_map>

namespace tolvenar::transfer {
namespace {

using store::EmployeeKey;

dbf::Columns printColumns()
{
    using dbf::Column;
    dbf::Columns columns{Column::text(u"序号", 10), Column::text(u"员工类别", 50),
                         Column::text(u"员工编号", 10), Column::text(u"姓名", 30), Column::text(u"性别", 4)};
    for (int transfer = 1; transfer <= maximumTransfers; ++transfer) {
        // Post, time and notes follow the order of Detail. After the five leading columns,
        // transfer 1 takes columns 5 to 7 and transfer 2 takes 8 to 10.
        columns.push_back(Column::text(u"工作岗位%1"_s.arg(transfer), 60));
        columns.push_back(Column::text(u"调岗时间%1"_s.arg(transfer), 100));
        columns.push_back(Column::memo(u"调岗记录%1"_s.arg(transfer)));
    }
    return columns;
}

void appendEmployee(dbf::Table& table, const dbf::Table& transfers, int source, QDate today)
{
    using namespace print_column;
    const int row = table.appendRow();
    // Counts the rows of the new table, so an employee who is skipped leaves no gap in the
    // numbers.
    table.setText(row, Serial, QString::number(row + 1));
    table.copyCell(row, Category, transfers, source, store::CategoryColumn);
    table.copyCell(row, Number, transfers, source, store::NumberColumn);
    table.copyCell(row, Name, transfers, source, store::NameColumn);
    table.copyCell(row, Sex, transfers, source, store::SexColumn);

    const PostHistory history(transfers, source);
    for (int transfer = 1; transfer <= maximumTransfers; ++transfer) {
        if (history.isBlank(transfer))
            continue;
        // Post and notes go over as stored bytes, which spares decoding and encoding them again.
        table.setBytes(row, of(transfer, Post), history.storedPost(transfer));
        table.setText(row, of(transfer, Time),
                      dateText(history.since(transfer)) + u"    "_s + history.daysText(transfer, today));
        table.setBytes(row, of(transfer, Notes), history.storedNotes(transfer));
    }
}

} // namespace

QString slotTitle(int transfer)
{
    return transferName(transfer) + u"调岗情况记录"_s;
}

dbf::Table xcdyzk1(const dbf::Table& transfers, const std::vector<EmployeeKey>& keys, QDate today)
{
    std::unordered_map<EmployeeKey, int, EmployeeKey::Hash> firstRows(transfers.rowCount());
    // One pass builds the index, so that a key needs a lookup and not a scan. try_emplace() leaves
    // an existing entry alone, so of two rows with the same key the earlier is used.
    for (int row = 0; row < transfers.rowCount(); ++row)
        firstRows.try_emplace(EmployeeKey(transfers, row), row);

    dbf::Table gw_wjxczk1(printColumns());
    for (const EmployeeKey& key : keys) {
        if (const auto found = firstRows.find(key); found != firstRows.end())
            appendEmployee(gw_wjxczk1, transfers, found->second, today);
    }
    return gw_wjxczk1;
}

} // namespace tolvenar::transfer
