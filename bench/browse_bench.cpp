#include "browse/browse_screen.h"
#include "browse/condition_screen.h"
#include "browse/conditions.h"
#include "sqlite_twin.h"
#include "staff.h"
#include "ui/dialog_desk.h"
#include "ui/workspace.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QMdiSubWindow>
#include <QTreeView>

namespace tolvenar::bench {
namespace {

void find(benchmark::State& state, const browse::Query& query)
{
    StaffFolder staff(state.range());
    size_t found = 0;
    for (auto _ : state)
        found = browse::rowsFound(query, staff.store.employees(), staff.clock.today())->size();
    state.counters["found"] = double(found);
}

void findInSqlite(benchmark::State& state, const QString& condition)
{
    SqliteTwin twin(generatedEmployees(int(state.range())));
    int found = 0;
    for (auto _ : state)
        found = twin.run(u"SELECT rowid FROM employees WHERE "_s + condition);
    state.counters["found"] = found;
}

void searchMemo(benchmark::State& state)
{
    find(state, browse::searches::userItem(dbf::Column::memo(u"个人简历")).query({u"第17车间"_s}));
}
BENCHMARK(searchMemo)->Apply(bothSizes);

void searchMemoInSqlite(benchmark::State& state)
{
    findInSqlite(state, u"instr(个人简历, '第17车间')"_s);
}
BENCHMARK(searchMemoInSqlite)->Apply(bothSizes);

void threeConditions(benchmark::State& state)
{
    find(state, *browse::queryOf({{u"性别"_s, u"男"_s}, {u"民族"_s, u"汉族"_s}, {u"学历"_s, u"研究生"_s}}));
}
BENCHMARK(threeConditions)->Apply(bothSizes);

void threeConditionsInSqlite(benchmark::State& state)
{
    findInSqlite(state, u"instr(性别, '男') AND instr(民族, '汉族') AND instr(学历, '研究生')"_s);
}
BENCHMARK(threeConditionsInSqlite)->Apply(bothSizes);

/// A workspace over generated employees who all have a photo.
struct Office : StaffFolder {
    explicit Office(qint64 count) : StaffFolder(count)
    {
        QImage photo(90, 120, QImage::Format_RGB32);
        photo.fill(Qt::gray);
        QBuffer jpeg;
        photo.save(&jpeg, "JPG");
        const QString photos = store.path(store::photoFolder);
        files.ensureFolder(photos);
        const dbf::Table employees = store.employees();
        for (int row = 0; row < employees.rowCount(); ++row) {
            QFile file(photos + u'/' + store::EmployeeKey(employees, row).photoKey() + u".jpg"_s);
            if (file.open(QIODevice::WriteOnly))
                file.write(jpeg.data());
        }
        workspace.resize(1366, 640);
        workspace.show();
        QApplication::processEvents();
    }

    ui::DialogDesk desk;
    ui::Workspace workspace{store, desk};
};

template <typename ScreenType>
void openUpToFirstPaint(benchmark::State& state)
{
    Office office(state.range());
    for (auto _ : state) {
        office.workspace.open<ScreenType>();
        office.workspace.repaint();
        state.PauseTiming();
        // Closing it would write the working copy.
        delete office.workspace.currentSubWindow();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(openUpToFirstPaint<browse::BrowseScreen>)->Name("openBrowseScreen")->Apply(bothSizes);
BENCHMARK(openUpToFirstPaint<browse::ConditionScreen>)->Name("openConditionScreen")->Apply(bothSizes);

void stepToNextEmployee(benchmark::State& state)
{
    Office office(state.range());
    const auto* screen = office.workspace.open<browse::BrowseScreen>();
    auto* next = screen->findChild<QToolButton*>(u"Command2"_s);
    for (auto _ : state) {
        next->click();
        QApplication::processEvents();
    }
}
BENCHMARK(stepToNextEmployee)->Apply(bothSizes)->Iterations(300);

void openEveryEmployeesNode(benchmark::State& state)
{
    Office office(state.range());
    auto* tree = office.workspace.open<browse::BrowseScreen>()->findChild<QTreeView*>();
    const QModelIndex fixedItems = tree->model()->index(2, 0);
    tree->expand(fixedItems);
    QApplication::processEvents();
    for (auto _ : state) {
        tree->expand(tree->model()->index(0, 0, fixedItems));
        QApplication::processEvents();
    }
}
BENCHMARK(openEveryEmployeesNode)->Apply(bothSizes)->Iterations(1);

} // namespace
} // namespace tolvenar::bench
