/*
 * Times the overview report by itself, against grouped counts in SQLite, and as part of the return
 * to the main window. The return is measured twice, with the data unchanged and after a committed
 * edit, and the figures show the two side by side. OpenWindow opens and paints the window before
 * the loop, so only the return is timed.
 */
#include "app/main_window.h"
#include "hasty_desk.h"
#include "overview/report.h"
#include "sqlite_twin.h"
#include "staff.h"

namespace tolvenar::bench {
namespace {

void overviewReport(benchmark::State& state)
{
    StaffFolder staff(state.range());
    for (auto _ : state)
        benchmark::DoNotOptimize(overview::yg_zhbgxc(overview::ReportSources::of(staff.store)));
}
BENCHMARK(overviewReport)->Apply(bothSizes)->Iterations(5);

/// Only the counts, with no sentences and no lists of names.
void overviewReportInSqlite(benchmark::State& state)
{
    // Split at the blanks, so an expression must not contain one. Each becomes a query of its own,
    // and GROUP BY 1 groups by that first column.
    const QStringList groupings =
        u"性别 员工类别 民族 substr(姓名,1,1) 政治面貌 籍贯 substr(身份证号码,1,6) 出生年月 学历 职务 任职时间 工作单位 "
        "单位地址 工作岗位 工作时间 主要特长 家庭驻地 substr(手机号码,1,3)"_s.split(u' ');
    SqliteTwin twin(generatedEmployees(int(state.range())));
    for (auto _ : state) {
        for (const QString& grouping : groupings)
            twin.run(u"SELECT %1, count(*) FROM employees GROUP BY 1"_s.arg(grouping));
    }
}
BENCHMARK(overviewReportInSqlite)->Apply(bothSizes)->Iterations(2);

/// The main window with both reminders, painted.
struct OpenWindow {
    explicit OpenWindow(store::Store& store) : window(store, desk)
    {
        window.open();
        finishPainting();
    }

    void comeBack()
    {
        // Gives the signal of a closed screen without opening one, so that no screen's own cost is
        // mixed in.
        emit window.workspace().screenClosed();
        finishPainting();
    }

    HastyDesk desk;
    app::MainWindow window;
};

void returnToMainWindow(benchmark::State& state)
{
    StaffFolder staff(state.range());
    OpenWindow opened(staff.store);
    for (auto _ : state)
        opened.comeBack();
}
BENCHMARK(returnToMainWindow)->Apply(bothSizes)->Iterations(3);

void returnToMainWindowAfterAChange(benchmark::State& state)
{
    StaffFolder staff(state.range());
    OpenWindow opened(staff.store);
    for (int round = 0; auto _ : state) {
        state.PauseTiming();
        store::Transaction transaction(staff.store);
        // The counter makes the text differ in each round: 1, 2, 3. Writing the same text again
        // might not amount to a change. The edit and its commit stay off the clock.
        transaction.edit(store::tables::qirnxszk).setText(0, store::CategoryColumn, QString::number(++round));
        transaction.commit();
        state.ResumeTiming();
        opened.comeBack();
    }
}
BENCHMARK(returnToMainWindowAfterAChange)->Apply(bothSizes)->Iterations(3);

} // namespace
} // namespace tolvenar::bench
