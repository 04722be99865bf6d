/*
 * Collects the results by name while the benchmarks run, then sets them against the list of
 * figures and prints one line for each. ReportRuns fills the map, valueOf reduces each entry to
 * its median, and print judges the limits, so print belongs after the run. The table goes to
 * standard output and the progress dots to standard error, which keeps the table clean when it is
 * redirected.
 */
#include "figure_table.h"

#include "core/text.h"

#include <QLocale>

#include <iostream>

namespace tolvenar::bench {
namespace {

// The widths decide how many cells are printed. A shorter list is filled up with blanks, as for a
// figure without a limit, which ends after the ratio.
void printLine(const QStringList& cells)
{
    // A negative width aligns to the left.
    constexpr int widths[] = {-34, 7, 11, -17, 11, 6, 8, -6};
    QStringList padded;
    for (const int width : widths)
        padded.append(u"%1"_s.arg(cells.value(padded.size()), width));
    std::cout << padded.join(u"  ").trimmed().toStdString() << '\n';
}

QString withUnit(std::optional<double> value, const Figure& figure)
{
    if (!value)
        return {};
    // About three significant digits: 7.256 gives 7.26, 42.36 gives 42.4 and 512.4 gives 512.
    const int decimals = *value < 10 ? 2 : *value < 100 ? 1 : 0;
    return QString::number(*value, 'f', decimals) +
           (figure.measurement.ends_with("MiB") ? u" MiB"_s : u" ms"_s);
}

} // namespace

void FigureTable::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        // The library's own means and medians of repeated runs are skipped, or they would be mixed
        // into the values whose median is taken here.
        if (run.run_type != Run::RT_Iteration)
            continue;
        // Only the arguments, without suffixes such as the one for real time, so the key is
        // plainly "importWorkbook/60000", as the figures spell it.
        const std::string& size = run.run_name.args;
        std::string name = run.run_name.function_name;
        if (!size.empty())
            name.append(1, '/').append(size);
        values_[name].push_back(run.GetAdjustedRealTime());
        for (const auto& [counter, value] : run.counters)
            values_[std::string(name).append(1, ':').append(counter)].push_back(value);
        std::cerr << '.';
    }
}

std::optional<double> FigureTable::valueOf(const std::string& measurement) const
{
    if (!values_.contains(measurement))
        return {};
    return median(values_.at(measurement));
}

bool FigureTable::print(bool whole) const
{
    std::cerr << '\n';
    printLine(u"Figure|Rows|Measured|Yardstick||Ratio|Limit|Met"_s.split(u'|'));
    int limits = 0;
    int met = 0;
    for (const Figure& figure : figures()) {
        const std::optional<double> value = valueOf(figure.measurement);
        if (!value && !whole)
            continue;
        const std::optional<double> yardstick = valueOf(figure.yardstick);
        const bool isRatio = !figure.yardstick.empty();
        const bool isKnown = value && (yardstick || !isRatio || figure.limitsTheMeasurement);
        const double ratio = value.value_or(0) / yardstick.value_or(1);
        // With a value of 90 ms, a yardstick of 8 ms and a limit of 15, 11.25 is judged and the
        // limit is met.
        const double judged = figure.limitsTheMeasurement ? value.value_or(0) : ratio;
        QStringList cells{QString::fromStdString(figure.caption),
                          QLocale(QLocale::English).toString(figure.size),
                          withUnit(value, figure),
                          QString::fromStdString(figure.yardstickCaption),
                          withUnit(yardstick, figure),
                          isRatio && yardstick && value ? QString::number(ratio, 'f', 2) : QString()};
        // In a whole run an unmeasured limit counts as not met, so a benchmark that was renamed or
        // dropped fails the run. In a filtered run it is not counted.
        if (figure.limit && (isKnown || whole)) {
            const bool isMet = isKnown && judged <= *figure.limit;
            cells.append(isRatio && !figure.limitsTheMeasurement ? QString::number(*figure.limit)
                                                                 : withUnit(figure.limit, figure));
            cells.append(isMet ? u"yes"_s : isKnown ? u"MISSED"_s : u"NOT MEASURED"_s);
            ++limits;
            met += isMet;
        }
        printLine(cells);
    }
    std::cout << '\n' << met << " of " << limits << " limits met.\n";
    // Also true when no limit was counted at all.
    return met == limits;
}

} // namespace tolvenar::bench
