#include "browse/outputs/employee_workbook.h"
#include "browse/outputs/record_sheets.h"
#include "browse/outputs/table_print.h"
#include "dbf/queries.h"
#include "memory_watch.h"
#include "staff.h"
#include "ui/page_view.h"

#include <xlsxwriter.h>

namespace tolvenar::bench {
namespace {

browse::Selection everybody(qint64 count)
{
    const dbf::Table& employees = generatedEmployees(int(count));
    return {employees, dbf::allRows(employees)};
}

void exportAllItems(benchmark::State& state)
{
    const auto content = browse::EmployeeExport::ofAllItems(everybody(state.range()), u"全部员工"_s);
    const QTemporaryDir folder;
    FileSystem files;
    const MemoryWatch memory;
    for (auto _ : state)
        sheet::writeXlsx(content.workbook(Clock().today()), files, folder.path(), content.title);
    state.counters["addedMiB"] = memory.addedMebibytes();
}
BENCHMARK(exportAllItems)->Apply(bothSizes)->Iterations(1);

void exportAllItemsInBareLibrary(benchmark::State& state)
{
    const dbf::Table& employees = generatedEmployees(int(state.range()));
    const int width = employees.columnCount();
    std::vector<std::string> cells;
    for (int row = 0; row < employees.rowCount(); ++row) {
        for (int column = 0; column < width; ++column)
            cells.push_back(employees.text(row, column).toStdString());
    }
    const QTemporaryDir folder;
    for (auto _ : state) {
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        lxw_workbook* book = workbook_new_opt(qPrintable(folder.filePath(u"bare.xlsx"_s)), &options);
        lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
        lxw_format* format = workbook_add_format(book);
        format_set_border(format, LXW_BORDER_THIN);
        for (int cell = 0; cell < std::ssize(cells); ++cell)
            worksheet_write_string(sheet, cell / width, cell % width, cells[cell].c_str(), format);
        workbook_close(book);
    }
}
BENCHMARK(exportAllItemsInBareLibrary)->Arg(fewer)->UseRealTime()->Iterations(2);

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
