#pragma once

#include "figures.h"

#include <benchmark/benchmark.h>

#include <map>

namespace tolvenar::bench {

/// Gathers the results of a run, and prints them as one table of figures beside their yardsticks.
class FigureTable : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override;

    /// After a run that was not `whole`, figures that were not measured are left out.
    /// Returns whether every limit is met.
    bool print(bool whole) const;

private:
    std::optional<double> valueOf(const std::string& measurement) const;

    /// Several values for a benchmark that was repeated.
    std::map<std::string, std::vector<double>> values_;
};

} // namespace tolvenar::bench
