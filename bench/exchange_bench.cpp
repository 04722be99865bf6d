/*
 * Times the ways in which employees enter and leave an installation: from an Excel workbook, by
 * exchange with a branch, and by saving and restoring. The workbook is built here record by
 * record, before the clock starts, while parsing it belongs to the timed import. The other two
 * write to a temporary folder and read back from it.
 */
#include "core/little_endian.h"
#include "exchange/branch_import.h"
#include "exchange/outside_folders.h"
#include "exchange/restore.h"
#include "exchange/sheet_import.h"
#include "sheet/xls_compound_file.h"
#include "sheet/xls_format.h"
#include "sheet/xls_reader.h"
#include "staff.h"

namespace tolvenar::bench {
namespace {

namespace tables = store::tables;

/// An Excel 97 workbook of the table's texts. Our own writer's format ends at 16,384 rows.
Bytes workbookOf(const dbf::Table& table)
{
    using namespace sheet::xls;
    Bytes stream;
    // Appends one record: type, length of the body, then the fields as 16-bit numbers and the raw
    // tail. The length counts two bytes a field plus the tail, without the four bytes of the
    // header, and must itself fit in 16 bits.
    const auto record = [&](RecordType type, std::initializer_list<int> fields, BytesView tail = {}) {
        appendLittle(stream, quint16(type));
        appendLittle(stream, quint16(fields.size() * 2 + tail.size()));
        for (const int field : fields)
            appendLittle(stream, quint16(field));
        stream += tail;
    };

    // Where the worksheet's Begin record starts in the stream: 8 bytes of Begin, 13 of SheetEntry
    // and 4 of End come before it. A change to any of these three, such as a longer sheet name,
    // moves it.
    constexpr int sheetOffset = 25;
    record(RecordType::Begin, {Excel97, Globals});
    // The offset takes two fields, low half first. The final 1 is the length of the name in its
    // low byte, and its high byte marks the name as one byte a character.
    record(RecordType::SheetEntry, {sheetOffset, 0, 0, 1}, "S");
    record(RecordType::End, {});
    record(RecordType::Begin, {Excel97, Worksheet});
    for (int row = 0; row < table.rowCount(); ++row) {
        for (int column = 0; column < table.columnCount(); ++column) {
            const QString text = table.text(row, column);
            // The leading 1 marks the text as two bytes a character. The length field below counts
            // characters, so a text of three has a body of 8 + 1 + 6 = 15 bytes.
            Bytes wide = "\x01";
            for (const QChar c : text)
                appendLittle<quint16>(wide, c.unicode());
            record(RecordType::Text, {row, column, 0, int(text.size())}, wide);
        }
    }
    record(RecordType::End, {});
    return sheet::compound_file::around("Workbook", stream);
}

void importWorkbook(benchmark::State& state)
{
    const dbf::Table& employees = generatedEmployees(int(state.range()));
    const Bytes file = workbookOf(employees);
    std::vector<exchange::ColumnPair> pairs;
    for (int column = 0; column < employees.columnCount(); ++column)
        pairs.push_back({column, column});

    StaffFolder staff(1);
    for (auto _ : state)
        exchange::importSheet(staff.store, tables::qirnxszk, sheet::readXlsSheet(file, {}), pairs,
                              exchange::ImportMode::Replace);
}
// Not the usual two sizes: the row is a 16-bit field, which 100,000 rows would overflow. The list
// of figures names 60,000 for the same reason.
BENCHMARK(importWorkbook)->Arg(6'000)->Arg(60'000)->UseRealTime()->Iterations(2);

/// An export, and its import into an installation that has half of the employees already.
void exchangeEmployees(benchmark::State& state)
{
    StaffFolder branch(state.range());
    const QTemporaryDir folder;
    for (std::optional<StaffFolder> centre; auto _ : state) {
        state.PauseTiming();
        // A new centre for each iteration, since the import before has changed the last one.
        // Making it, and destroying its predecessor, happen while the clock is stopped.
        centre.emplace(state.range() / 2);
        state.ResumeTiming();
        exchange::exportData(branch.store, folder.path());
        exchange::importEmployees(centre->store, folder.path(),
                                  [](const store::EmployeeKey&) { return true; });
    }
}
BENCHMARK(exchangeEmployees)->Apply(bothSizes)->Iterations(2);

void saveAndRestore(benchmark::State& state)
{
    StaffFolder staff(state.range());
    const QTemporaryDir folder;
    for (auto _ : state) {
        exchange::saveData(staff.store, folder.path());
        exchange::restoreData(staff.store, folder.path());
    }
}
BENCHMARK(saveAndRestore)->Apply(bothSizes)->Iterations(1);

} // namespace
} // namespace tolvenar::bench
