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

/// Takes turns with the yardstick, so that both meet the machine in the same state.
void timeAgainstEmptyStart(benchmark::State& state, const WatchedDisplay& display, int runs,
                           const std::function<double()>& seconds)
{
    const QString emptyWindow = besideThisProgram(u"empty_window");
    static const QByteArray emptyPicture = display.finishedPicture(emptyWindow, {});

    for (auto _ : state) {
        std::vector<double> own;
        std::vector<double> empty;
        for (int run = 0; run < runs; ++run) {
            empty.push_back(display.secondsUntil(emptyPicture, emptyWindow, {}));
            own.push_back(seconds());
        }
        state.SetIterationTime(median(own));
        state.counters["emptyStart"] = median(empty) * 1000;
    }
}

void startProgram(benchmark::State& state)
{
    const Installation installation(state.range());
    const QString program = besideThisProgram(u"tolvenar");
    const QString folder = installation.folder.path();
    const WatchedDisplay display;
    const QByteArray picture = display.finishedPicture(program, folder);
    timeAgainstEmptyStart(state, display, state.range() == fewer ? 21 : 3,
                          [&] { return display.secondsUntil(picture, program, folder); });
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
    timeAgainstEmptyStart(state, display, state.range() == fewer ? 5 : 3, secondsToOpen);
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
