/*
 * Runs the chosen benchmarks without a display and returns failure if a limit is missed.
 */
#include "figure_table.h"
#include "ui/theme.h"

#include <QApplication>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    // Qt reads this when the application is made, so it must be set before.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    tolvenar::ui::installTheme();

    tolvenar::bench::FigureTable table;
    benchmark::RunSpecifiedBenchmarks(&table);
    return table.print(benchmark::GetBenchmarkFilter().empty()) ? EXIT_SUCCESS : EXIT_FAILURE;
}
