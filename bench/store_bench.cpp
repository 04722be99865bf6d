#include "memory_watch.h"
#include "sqlite_twin.h"
#include "staff.h"

namespace tolvenar::bench {
namespace {

namespace tables = store::tables;

void duplicateTest(benchmark::State& state)
{
    StaffFolder staff(state.range());
    for (auto _ : state)
        benchmark::DoNotOptimize(store::shifo_chongfu(staff.store.employees()));
}
BENCHMARK(duplicateTest)->Apply(bothSizes)->Iterations(20);

void duplicateTestInSqlite(benchmark::State& state)
{
    SqliteTwin twin(generatedEmployees(int(state.range())));
    for (auto _ : state)
        twin.run(u"SELECT 1 FROM employees GROUP BY 员工编号, 姓名 HAVING count(*) > 1 LIMIT 1"_s);
}
BENCHMARK(duplicateTestInSqlite)->Apply(bothSizes)->Iterations(20);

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
BENCHMARK(saveOneEmployee)->Apply(bothSizes)->Iterations(50);

void saveOneEmployeeInSqlite(benchmark::State& state)
{
    const dbf::Table& employees = generatedEmployees(int(state.range()));
    const store::EmployeeKey key(employees, int(state.range() / 2));
    SqliteTwin twin(employees);
    for (int round = 0; auto _ : state)
        twin.run(u"UPDATE employees SET 职务 = '%1' WHERE 员工编号 = '%2' AND 姓名 = '%3'"_s.arg(
            QString::number(++round), key.number(), key.name()));
}
BENCHMARK(saveOneEmployeeInSqlite)->Apply(bothSizes)->Iterations(50);

void loadEmployees(benchmark::State& state)
{
    StaffFolder staff(state.range());
    const MemoryWatch memory;
    for (auto _ : state)
        store::Store(staff.folder.path(), staff.files, staff.clock).employees();
    state.counters["addedMiB"] = memory.addedMebibytes();
    state.counters["filesMiB"] = staff.employeeMebibytes();
}
BENCHMARK(loadEmployees)->Apply(bothSizes)->Iterations(1);

} // namespace
} // namespace tolvenar::bench
