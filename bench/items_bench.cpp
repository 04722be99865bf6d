/*
 * Times three changes to the whole employee table, each beside a plain write of the files that it
 * leaves behind. A change is a Step, a function on a store, so tidy and tidyAsPlainWrite can run
 * the same one and the figures can divide the first time by the second. Both work on generated
 * folders of their own.
 */
#include "core/file_system.h"
#include "dbf/queries.h"
#include "items/item_changes.h"
#include "items/tidy.h"
#include "staff.h"

namespace tolvenar::bench {
namespace {

using Step = void (*)(store::Store&);

void addTwentyItems(store::Store& store)
{
    std::vector<items::NewItem> added;
    // The remainder by 3 runs through 1, 2, 0, so the items are a mixture of three kinds.
    for (int number = 1; number <= 20; ++number)
        added.push_back({u"新项目%1"_s.arg(number), store::ItemKind(number % 3), number});
    items::addItems(store, added);
}

void reorderItems(store::Store& store)
{
    QStringList order = dbf::namesOf(store::userItems(store.employees()));
    // Reversed, every item but a middle one gets a new place.
    std::ranges::reverse(order);
    items::reorderItems(store, order);
}

void sortRecords(store::Store& store)
{
    items::sortRecords(store, u"姓名"_s, Qt::AscendingOrder);
}

void tidy(benchmark::State& state, Step step)
{
    std::optional<StaffFolder> staff;
    for (auto _ : state) {
        state.PauseTiming();
        // Each iteration needs a folder that the step has not touched: sorting sorted records or
        // reversing the order back would be other work.
        staff.emplace(state.range());
        state.ResumeTiming();
        step(staff->store);
    }
}

/// The yardstick: only writing and syncing the employee table's two files as the step leaves them.
void tidyAsPlainWrite(benchmark::State& state, Step step)
{
    StaffFolder staff(state.range());
    // Runs once, untimed, to get the final contents. They are held in memory, so the loop reads
    // nothing.
    step(staff.store);
    std::map<QString, Bytes> files;
    for (const QString& file : staff.employeeFiles())
        files[file + u".copy"_s] = readFile(file);

    for (auto _ : state) {
        for (const auto& [path, content] : files) {
            staff.files.write(path, std::array{BytesView(content)});
            staff.files.sync(path);
        }
        // The copies are removed off the clock, so each iteration creates its files anew and none
        // overwrites an old one.
        state.PauseTiming();
        for (const auto& [path, content] : files)
            staff.files.remove(path);
        state.ResumeTiming();
    }
}

// Waiting for the disk takes no processor time, so these go by real time.
BENCHMARK_CAPTURE(tidy, addTwentyItems, addTwentyItems)->Arg(more)->UseRealTime()->Iterations(3);
BENCHMARK_CAPTURE(tidyAsPlainWrite, addTwentyItems, addTwentyItems)->Arg(more)->UseRealTime()->Iterations(3);
BENCHMARK_CAPTURE(tidy, reorderItems, reorderItems)->Arg(more)->UseRealTime()->Iterations(3);
BENCHMARK_CAPTURE(tidyAsPlainWrite, reorderItems, reorderItems)->Arg(more)->UseRealTime()->Iterations(3);
BENCHMARK_CAPTURE(tidy, sortRecords, sortRecords)->Arg(more)->UseRealTime()->Iterations(3);
BENCHMARK_CAPTURE(tidyAsPlainWrite, sortRecords, sortRecords)->Arg(more)->UseRealTime()->Iterations(3);

} // namespace
} // namespace tolvenar::bench
