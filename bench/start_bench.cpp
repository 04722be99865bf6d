// What is measured in processes of their own, on an X server: the start, and each screen as the first.

#include "app/media.h"
#include "staff.h"
#include "store/settings.h"
#include "watched_display.h"

#include <QCoreApplication>

namespace tolvenar::bench {
namespace {

/// An installation in daily use, in which every screen has a reason to open.
struct Installation : StaffFolder {
    explicit Installation(qint64 count) : StaffFolder(count)
    {
        app::layDownMedia(store);
        store::Settings settings(store);
        settings.setBirthdayReminder(true);
        settings.setOverviewPanel(true);
        settings.setPostItem(u"工作岗位"_s);
        // Past the first launches, which show tips.
        files.write(store.path(u"tolvenar.launches"_s), std::array{BytesView("100")});
    }

    void addTwin()
    {
        store::Transaction transaction(store);
        dbf::Table& employees = transaction.edit(store::tables::qirnxszk);
        store::EmployeeKey(employees, 0).appendTo(employees);
        transaction.commit();
    }
};

QString besideThisProgram(QStringView name)
{
    return u"%1/%2"_s.arg(QCoreApplication::applicationDirPath(), name);
}

template <typename Measure>
double medianOf(int runs, Measure measure)
{
    std::vector<double> values(runs);
    std::ranges::generate(values, measure);
    return median(values);
}

void timeStart(benchmark::State& state, const QString& program, const QString& folder)
{
    const WatchedDisplay display;
    const QByteArray picture = display.finishedPicture(program, folder);
    for (auto _ : state)
        state.SetIterationTime(medianOf(11, [&] { return display.secondsUntil(picture, program, folder); }));
}

void startEmptyWindow(benchmark::State& state)
{
    timeStart(state, besideThisProgram(u"empty_window"), {});
}
BENCHMARK(startEmptyWindow)->UseManualTime()->Iterations(1);

void startProgram(benchmark::State& state)
{
    const Installation installation(state.range());
    timeStart(state, besideThisProgram(u"tolvenar"), installation.folder.path());
}
BENCHMARK(startProgram)->Arg(fewer)->Arg(more)->UseManualTime()->Iterations(1);

void openFirst(benchmark::State& state, const MenuScreen& screen)
{
    Installation installation(state.range());
    if (screen.name == std::string_view("cfzlglxt"))
        installation.addTwin();
    const WatchedDisplay display;

    double peak = 0;
    const auto secondsToOpen = [&] {
        const QByteArrayList answer =
            display
                .outputOf(besideThisProgram(u"first_screen"), QString::fromUtf8(screen.name),
                          installation.folder.path())
                .split(' ');
        peak = std::max(peak, answer[1].toDouble());
        return answer[0].toDouble();
    };
    for (auto _ : state)
        state.SetIterationTime(medianOf(3, secondsToOpen));
    state.counters["peakMiB"] = peak;
    state.counters["allowedMiB"] = 100 + 2.5 * installation.employeeMebibytes();
}

[[maybe_unused]] const bool everyScreenIsRegistered = [] {
    for (const MenuScreen& screen : menuScreens) {
        auto* opening = benchmark::RegisterBenchmark(openingOf(screen).c_str(), openFirst, screen);
        opening->UseManualTime()->Iterations(1)->Arg(fewer);
        if (screen.listsEmployees)
            opening->Arg(more);
    }
    return true;
}();

} // namespace
} // namespace tolvenar::bench
