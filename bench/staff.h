#pragma once

#include "store/transaction.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace tolvenar::bench {

/// Invented employees with the twenty preset items; the same ones on every run.
const dbf::Table& generatedEmployees(int count);

/// A program folder on the real disk that holds generated employees.
struct StaffFolder {
    explicit StaffFolder(qint64 count);

    QTemporaryDir folder;
    FileSystem files;
    Clock clock;
    store::Store store{folder.path(), files, clock};
};

/// BENCHMARK(f)->Apply(bothSizes) runs f by the wall clock, with state.range() 10,000 and 100,000.
void bothSizes(benchmark::internal::Benchmark* benchmark);

} // namespace tolvenar::bench
