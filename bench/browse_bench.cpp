/*
 * Times searches, stepping from one employee to the next, and unfolding a tree node, at both staff
 * sizes. The searches come in pairs: one benchmark sends a query through find, and its namesake
 * with the suffix InSqlite sends a like condition through findInSqlite. The figure table joins the
 * two by that suffix, so they must be renamed together. Folders, windows and SQLite tables are
 * made before the timed loop, so their cost is not counted.
 */
#include "browse/browse_screen.h"
#include "browse/conditions.h"
#include "office.h"
#include "sqlite_twin.h"

#include <QTreeView>

namespace tolvenar::bench {
namespace {

void find(benchmark::State& state, const browse::Query& query)
{
    StaffFolder staff(state.range());
    for (auto _ : state)
        benchmark::DoNotOptimize(browse::rowsFound(query, staff.store.employees(), staff.clock.today()));
}

void findInSqlite(benchmark::State& state, const QString& condition)
{
    SqliteTwin twin(generatedEmployees(int(state.range())));
    for (auto _ : state)
        twin.run(u"SELECT rowid FROM employees WHERE "_s + condition);
}

void searchMemo(benchmark::State& state)
{
    find(state, browse::searches::userItem(dbf::Column::memo(u"个人简历")).query({u"第17车间"_s}));
}
BENCHMARK(searchMemo)->Apply(bothSizes)->Iterations(20);

void searchMemoInSqlite(benchmark::State& state)
{
    findInSqlite(state, u"instr(个人简历, '第17车间')"_s);
}
BENCHMARK(searchMemoInSqlite)->Apply(bothSizes)->Iterations(20);

void threeConditions(benchmark::State& state)
{
    find(state, *browse::queryOf({{u"性别"_s, u"男"_s}, {u"民族"_s, u"汉族"_s}, {u"学历"_s, u"研究生"_s}}));
}
BENCHMARK(threeConditions)->Apply(bothSizes)->Iterations(20);

void threeConditionsInSqlite(benchmark::State& state)
{
    findInSqlite(state, u"instr(性别, '男') AND instr(民族, '汉族') AND instr(学历, '研究生')"_s);
}
BENCHMARK(threeConditionsInSqlite)->Apply(bothSizes)->Iterations(20);

void stepToNextEmployee(benchmark::State& state)
{
    Office office(state.range());
    office.addPhotos({90, 120});
    office.open<browse::BrowseScreen>();
    auto* next = office.find<QToolButton>("Command2");
    for (auto _ : state) {
        // The click only starts the step. Painting follows in later events, so finishPainting has
        // to stand inside the loop for the picture to count.
        next->click();
        finishPainting();
    }
}
BENCHMARK(stepToNextEmployee)->Apply(bothSizes)->Iterations(300);

void openEveryEmployeesNode(benchmark::State& state)
{
    Office office(state.range());
    office.open<browse::BrowseScreen>();
    auto* tree = office.workspace.findChild<QTreeView*>();
    const QModelIndex fixedItems = tree->model()->index(2, 0);
    // The parent is expanded and painted beforehand, so the loop times the inner node alone.
    tree->expand(fixedItems);
    finishPainting();
    for (auto _ : state) {
        tree->expand(tree->model()->index(0, 0, fixedItems));
        finishPainting();
    }
}
// One iteration, because a node that is open already leaves a second expand nothing to do.
BENCHMARK(openEveryEmployeesNode)->Apply(bothSizes)->Iterations(1);

} // namespace
} // namespace tolvenar::bench
