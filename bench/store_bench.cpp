#include "sqlite_twin.h"
#include "staff.h"

#include <QFileInfo>

#include <malloc.h>

namespace tolvenar::bench {
namespace {

namespace tables = store::tables;

void duplicateTest(benchmark::State& state)
{
    StaffFolder staff(state.range());
    for (auto _ : state)
        benchmark::DoNotOptimize(store::shifo_chongfu(staff.store.employees()));
}
BENCHMARK(duplicateTest)->Apply(bothSizes);

void duplicateTestInSqlite(benchmark::State& state)
{
    SqliteTwin twin(generatedEmployees(int(state.range())));
    for (auto _ : state)
        twin.run(u"SELECT 1 FROM employees GROUP BY 员工编号, 姓名 HAVING count(*) > 1 LIMIT 1"_s);
}
BENCHMARK(duplicateTestInSqlite)->Apply(bothSizes);

void saveOneEmployee(benchmark::State& state)
{
    StaffFolder staff(state.range());
    const store::EmployeeKey key(staff.store.employees(), int(state.range() / 2));
    for (int round = 0; auto _ : state) {
        store::Transaction transaction(staff.store);
        dbf::Table& employees = transaction.edit(tables::qirnxszk);
        for (const int row : key.rowsIn(employees))
            employees.setText(row, employees.columnIndex(u"职务"), QString::number(++round));
        transaction.commit();
    }
}
BENCHMARK(saveOneEmployee)->Apply(bothSizes);

void saveOneEmployeeInSqlite(benchmark::State& state)
{
    const dbf::Table& employees = generatedEmployees(int(state.range()));
    const store::EmployeeKey key(employees, int(state.range() / 2));
    SqliteTwin twin(employees);
    for (int round = 0; auto _ : state)
        twin.run(u"UPDATE employees SET 职务 = '%1' WHERE 员工编号 = '%2' AND 姓名 = '%3'"_s.arg(
            QString::number(++round), key.number(), key.name()));
}
BENCHMARK(saveOneEmployeeInSqlite)->Apply(bothSizes);

void loadEmployees(benchmark::State& state)
{
    const auto allocated = [] { return double(mallinfo2().uordblks + mallinfo2().hblkhd); };
    StaffFolder staff(state.range());
    const qint64 onDisk = QFileInfo(staff.store.path(tables::qirnxszk.tableFile())).size() +
                          QFileInfo(staff.store.path(tables::qirnxszk.memoFile())).size();
    for (auto _ : state) {
        const double before = allocated();
        store::Store fresh(staff.folder.path(), staff.files, staff.clock);
        fresh.employees();
        state.counters["memoryPerFileByte"] = (allocated() - before) / double(onDisk);
    }
}
BENCHMARK(loadEmployees)->Apply(bothSizes);

} // namespace
} // namespace tolvenar::bench
