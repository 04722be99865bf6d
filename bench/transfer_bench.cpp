#include "sheet/xlsx_writer.h"
#include "staff.h"
#include "transfer/print_table.h"
#include "transfer/transfer_documents.h"
#include "transfer/transfer_register.h"

namespace tolvenar::bench {
namespace {

const QDate today(2026, 3, 18);

/// Every generated employee, with one to five transfers.
dbf::Table generatedRegister(qint64 count)
{
    const dbf::Table& employees = generatedEmployees(int(count));
    dbf::Table transfers =
        employees.withColumns(store::withMissing(store::registerOwnColumns(), employees.columns()));
    for (int row = 0; row < transfers.rowCount(); ++row) {
        const int last = 1 + row % transfer::maximumTransfers;
        for (int index = 0; index <= last; ++index) {
            transfer::PostHistory::write(transfers, row, index,
                                         {today.addDays(-row % 730 - 400 * (last - index)),
                                          u"岗位%1"_s.arg((row + index) % 40), u"因工作需要调动。"_s});
        }
    }
    return transfers;
}

void filterByDaysOnPost(benchmark::State& state)
{
    const dbf::Table transfers = generatedRegister(state.range());
    for (auto _ : state)
        benchmark::DoNotOptimize(transfer::rowsOnPostFor(transfers, 365, today));
}
BENCHMARK(filterByDaysOnPost)->Apply(bothSizes)->Iterations(20);

void writeTransferSheet(benchmark::State& state)
{
    const dbf::Table transfers = generatedRegister(state.range());
    const QTemporaryDir folder;
    FileSystem files;
    for (auto _ : state) {
        std::vector<store::EmployeeKey> keys;
        for (const int row : transfer::namedRows(transfers))
            keys.emplace_back(transfers, row);
        sheet::writeXlsx(transfer::transferSheet(transfer::xcdyzk1(transfers, keys, today), today), files,
                         folder.path(), u"sheet"_s);
    }
}
BENCHMARK(writeTransferSheet)->Apply(bothSizes)->Iterations(1);

} // namespace
} // namespace tolvenar::bench
