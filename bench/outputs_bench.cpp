#include "browse/outputs/employee_workbook.h"
#include "browse/outputs/record_sheets.h"
#include "browse/outputs/table_print.h"
#include "dbf/queries.h"
#include "memory_watch.h"
#include "staff.h"
#include "ui/page_view.h"

#include <QElapsedTimer>

#include <xlsxwriter.h>

namespace tolvenar::bench {
namespace {

browse::Selection everybody(qint64 count)
{
    const dbf::Table& employees = generatedEmployees(int(count));
    return {employees, dbf::allRows(employees)};
}

/// The cells of the export as plain strings, for the bare library.
std::vector<std::string> cellsOf(const dbf::Table& employees)
{
    std::vector<std::string> cells;
    for (int row = 0; row < employees.rowCount(); ++row) {
        for (int column = 0; column < employees.columnCount(); ++column)
            cells.push_back(employees.text(row, column).toStdString());
    }
    return cells;
}

/// The same cells, bordered, written by the library that the export uses, and nothing else.
void writeInBareLibrary(const std::vector<std::string>& cells, int width, const QString& path)
{
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    lxw_workbook* book = workbook_new_opt(qPrintable(path), &options);
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    lxw_format* format = workbook_add_format(book);
    format_set_border(format, LXW_BORDER_THIN);
    for (int cell = 0; cell < std::ssize(cells); ++cell)
        worksheet_write_string(sheet, cell / width, cell % width, cells[cell].c_str(), format);
    workbook_close(book);
}

double secondsOf(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e9;
}

/// For the smaller staff it takes turns with the bare library, so that both meet the machine in the same
/// state, and gives the library's time as the counter "bareLibrary". For the larger it is run once, for
/// the memory that it adds.
void exportAllItems(benchmark::State& state)
{
    constexpr int turns = 9;
    const browse::Selection selection = everybody(state.range());
    const auto content = browse::EmployeeExport::ofAllItems(selection, u"全部员工"_s);
    const bool inTurns = state.range() == fewer;
    const std::vector<std::string> cells =
        inTurns ? cellsOf(selection.employees) : std::vector<std::string>();
    const QTemporaryDir folder;
    FileSystem files;
    const MemoryWatch memory;
    const auto exportOnce = [&] {
        sheet::writeXlsx(content.workbook(Clock().today()), files, folder.path(), content.title);
    };
    const auto writeBare = [&] {
        writeInBareLibrary(cells, selection.employees.columnCount(), folder.filePath(u"bare.xlsx"_s));
    };
    for (auto _ : state) {
        if (!inTurns) {
            state.SetIterationTime(secondsOf(exportOnce));
            continue;
        }
        // Each goes first in every other turn, so that neither always meets the machine after the other.
        std::vector<double> own;
        std::vector<double> bare;
        for (int turn = 0; turn < turns; ++turn) {
            if (turn % 2 == 0)
                own.push_back(secondsOf(exportOnce));
            bare.push_back(secondsOf(writeBare));
            if (turn % 2 == 1)
                own.push_back(secondsOf(exportOnce));
        }
        state.SetIterationTime(median(own));
        state.counters["bareLibrary"] = median(bare) * 1000;
    }
    state.counters["addedMiB"] = memory.addedMebibytes();
}
BENCHMARK(exportAllItems)->Arg(fewer)->Arg(more)->UseManualTime()->Iterations(1);

print::Document defaultSheets(const browse::Selection& selection, StaffFolder& staff)
{
    return browse::mainSheets(selection, store::LayoutCode::defaultFor(store::Paper::A4), {},
                              staff.store.photos());
}

void layOutSheets(benchmark::State& state)
{
    StaffFolder staff(1);
    const browse::Selection selection = everybody(state.range());
    for (auto _ : state)
        benchmark::DoNotOptimize(defaultSheets(selection, staff).pageCount());
}
BENCHMARK(layOutSheets)->Apply(bothSizes)->Iterations(1);

void layOutTable(benchmark::State& state)
{
    const browse::Selection selection = everybody(state.range());
    for (auto _ : state)
        benchmark::DoNotOptimize(
            browse::tablePrint(selection, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {}).pageCount());
}
BENCHMARK(layOutTable)->Apply(bothSizes)->Iterations(1);

/// The clerk turns to each of 500 sheets, every one with a photo of twelve megapixels.
void previewSheetsWithPhotos(benchmark::State& state)
{
    StaffFolder staff(state.range());
    staff.addPhotos({3000, 4000});
    const browse::Selection selection = everybody(state.range());

    const MemoryWatch memory;
    for (auto _ : state) {
        const print::Document sheets = defaultSheets(selection, staff);
        ui::PageView view(sheets);
        view.resize(1000, 700);
        view.show();
        for (int page = 0; page < sheets.pageCount(); ++page) {
            view.showPage(page);
            view.grab();
        }
    }
    // All of this process, with whatever it keeps for other benchmarks.
    state.counters["peakMiB"] = peakMebibytes();
}
BENCHMARK(previewSheetsWithPhotos)->Arg(500)->UseRealTime()->Iterations(1);

} // namespace
} // namespace tolvenar::bench
