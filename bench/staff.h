#pragma once

#include "figures.h"
#include "store/transaction.h"

#include <QSize>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace tolvenar::bench {

/// Invented employees with the twenty preset items; the same ones on every run.
const dbf::Table& generatedEmployees(int count);

/// A program folder on the real disk that holds generated employees.
struct StaffFolder {
    explicit StaffFolder(qint64 count);

    /// The employee table's two files.
    QStringList employeeFiles() const;
    double employeeMebibytes() const;
    /// Gives every employee a photo: a plain picture of that size.
    void addPhotos(QSize pixels);

    QTemporaryDir folder;
    FileSystem files;
    Clock clock;
    store::Store store{folder.path(), files, clock};
};

/// BENCHMARK(f)->Apply(bothSizes) runs f by the wall clock, with state.range() `fewer` and `more`.
/// Give it its Iterations(): to find them by itself the library would build the folder over and over.
void bothSizes(benchmark::internal::Benchmark* benchmark);

} // namespace tolvenar::bench
