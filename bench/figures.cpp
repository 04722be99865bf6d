/*
 * Builds the list of figures that the table prints: which measurement is shown, what it is
 * compared with and how large it may be. The add functions each contribute one group through the
 * helpers of FigureList, and figures() joins the groups in the order of the table. Benchmarks are
 * tied to their figures by name alone, so a name here must match the registered one to the letter,
 * with its size and counter.
 */
#include "figures.h"

#include <algorithm>

namespace tolvenar::bench {
namespace {

using std::string;

// Gives the key under which the table files a time: at("searchMemo", 10'000) is
// "searchMemo/10000".
string at(const string& benchmark, int size)
{
    return benchmark + '/' + std::to_string(size);
}

struct FigureList {
    void add(Figure figure) { figures.push_back(std::move(figure)); }

    // Adds a line for each size, with a limit of 1: the median may equal SQLite's but not exceed
    // it. The yardstick must be a benchmark with the same name and the suffix InSqlite, run at the
    // same sizes.
    void noSlowerThanSqlite(const string& caption, const string& benchmark)
    {
        for (const int size : {fewer, more})
            add({caption, size, at(benchmark, size), "SQLite", at(benchmark + "InSqlite", size), 1});
    }

    /// Ten times the rows take at most `limit` times as long.
    void grows(const string& caption, const string& benchmark, double limit = 15, int size = more)
    {
        // The benchmark has to run at `size` and at a tenth of it. Time in proportion to the rows
        // gives a ratio of 10, so the usual 15 leaves room for half as much again, while quadratic
        // growth, near 100, fails.
        add({caption, size, at(benchmark, size), "a tenth", at(benchmark, size / 10), limit});
    }

    void watched(const string& caption, const string& benchmark)
    {
        // With neither yardstick nor limit these lines show a time and cannot fail a run.
        for (const int size : {fewer, more})
            add({caption, size, at(benchmark, size)});
    }

    std::vector<Figure> figures;
};

void addStartAndScreens(FigureList& list)
{
    const auto againstEmptyStart = [&](const string& caption, const string& benchmark, int size,
                                       std::optional<double> limit) {
        // The yardstick is a counter of the same benchmark at the same size, so both values come
        // from one run.
        list.add(
            {caption, size, at(benchmark, size), "empty window", at(benchmark, size) + ":emptyStart", limit});
    };
    againstEmptyStart("Start, up to the painted window", "startProgram", fewer, 4);
    // No limit for the larger staff: the ratio is printed but not judged.
    againstEmptyStart("Start, up to the painted window", "startProgram", more, {});

    for (const MenuScreen& screen : menuScreens) {
        const string caption = string("Open: ") + screen.caption;
        againstEmptyStart(caption, openingOf(screen), fewer, 2);
        // Screens that list employees are held to two limits: twice the empty window for the
        // smaller staff, and the growth from there to the larger.
        if (screen.listsEmployees)
            list.grows(caption, openingOf(screen));
    }
    // Spelled out here, so it has to follow the name of the browse screen in menuScreens.
    const string browsing = at("open/xianshixs", more);
    list.add({"Memory with a browse screen", more, browsing + ":peakMiB", "100 + 2.5 x files",
              browsing + ":allowedMiB", 1});
}

void addStoreAndItems(FigureList& list)
{
    list.noSlowerThanSqlite("Duplicate test", "duplicateTest");
    list.noSlowerThanSqlite("Durable save of one employee", "saveOneEmployee");
    for (const int size : {fewer, more}) {
        const string loading = at("loadEmployees", size);
        // Both are counters of one benchmark, in MiB: files of 40 MiB allow the loaded table 60.
        list.add({"Memory of the loaded table", size, loading + ":addedMiB", "its files",
                  loading + ":filesMiB", 1.5});
    }
    // The second of each pair is the name given to BENCHMARK_CAPTURE, which puts it after the
    // function's name, as in "tidy/sortRecords/100000". The first pair is written with its type so
    // that the compiler can deduce the list.
    for (const auto& [caption, step] : {std::pair{"Add twenty items", "addTwentyItems"},
                                        {"Re-order the items", "reorderItems"},
                                        {"Re-sort the records", "sortRecords"}}) {
        list.add({caption, more, at(string("tidy/") + step, more), "plain write",
                  at(string("tidyAsPlainWrite/") + step, more), 10});
    }
}

void addRecordsAndBrowsing(FigureList& list)
{
    list.grows("Add one, and refill", "addOnScreen");
    list.grows("Modify one, and refill", "modifyOnScreen");
    list.grows("Delete one, and refill", "deleteOnScreen");
    list.grows("Save an item for everybody", "saveItemForEverybody");
    list.noSlowerThanSqlite("Search in a memo item", "searchMemo");
    list.noSlowerThanSqlite("Three conditions", "threeConditions");
    // The same cost on both, with a fifth allowed for the scatter between two timings.
    list.grows("Step to the next employee", "stepToNextEmployee", 1.2);
    list.watched("Open the tree's node of everybody", "openEveryEmployeesNode");
}

void addOutputs(FigureList& list)
{
    list.add({"Export all items", fewer, at("exportAllItems", fewer), "bare library",
              at("exportAllItems", fewer) + ":bareLibrary", 2});
    // Without a yardstick the value itself is judged, so 100 means MiB here and not a ratio.
    list.add({"Memory added by that export", more, at("exportAllItems", more) + ":addedMiB", "", "", 100});
    list.add({"Memory previewing large photos", 500, "previewSheetsWithPhotos/500:peakMiB", "", "", 1024});
    list.watched("Lay out a sheet for each", "layOutSheets");
    list.watched("Lay out the table print", "layOutTable");

    list.noSlowerThanSqlite("Overview report", "overviewReport");
    for (const int size : {fewer, more}) {
        // No limit is given, so the ratio only shows what an unchanged overview saves.
        list.add({"Back to an unchanged overview", size, at("returnToMainWindow", size), "a changed one",
                  at("returnToMainWindowAfterAChange", size)});
    }
}

void addRegistersAndExchange(FigureList& list)
{
    list.grows("Filter the transfer register", "filterByDaysOnPost");
    list.grows("Write the transfer sheet", "writeTransferSheet");
    // The other calls compare 100,000 rows with 10,000. This one compares 60,000 with 6,000, the
    // sizes that the workbook benchmark runs at.
    list.grows("Import a workbook", "importWorkbook", 15, 60'000);
    list.grows("Exchange with a branch", "exchangeEmployees");
    list.watched("Save and restore", "saveAndRestore");
    list.grows("Search documents", "searchDocuments");
    list.grows("Search documents not yet read", "searchDocumentsUnread");
}

void addPasswords(FigureList& list)
{
    const string library = at("passwordCheckInLibrary", fewer);
    for (const auto& [caption, benchmark] :
         {std::pair{"Old password: last key to new boxes", "unlockNewPasswordBoxes"},
          {"Log in: Enter to the main window", "logIn"}})
        list.add({caption, fewer, at(benchmark, fewer), "libcrypto alone", library, 500, true});
}

} // namespace

// Takes a copy, which it may sort. An even count gives the upper of the two middle values, so 4,
// 1, 3, 2 gives 3. The list must not be empty; valueOf ensures that by looking for the name first,
// as an entry is made only together with a value.
double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

std::vector<Figure> figures()
{
    FigureList list;
    addStartAndScreens(list);
    addStoreAndItems(list);
    addRecordsAndBrowsing(list);
    addOutputs(list);
    addRegistersAndExchange(list);
    addPasswords(list);
    return list.figures;
}

} // namespace tolvenar::bench
