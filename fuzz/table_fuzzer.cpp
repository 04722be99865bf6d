#include "fuzzer.h"
#include "store/table_files.h"

void tolvenar::fuzz::tryInput(BytesView input)
{
    const dbf::StoredTable stored = readJoinedFiles(input);
    checkRoundTrip(stored.table);

    // Taken as every reader takes it, the table keeps its live rows, and its values are judged, not crashed
    // on.
    constexpr BytesView joint = "MEMOFILE";
    const size_t split = std::min(input.find(joint), input.size());
    const Bytes incoming = dbf::asEveryReaderReads({u"table"_s, Bytes(input.substr(0, split))});
    const dbf::Table table =
        readTable(incoming, input.substr(std::min(split + joint.size(), input.size()))).table;
    require(table.rowCount() == stored.table.rowCount() && table.columnCount() == stored.table.columnCount());
    try {
        store::requireReadableValues(table, {u"table"_s}, {});
    } catch (const DamagedFile&) {
    }
}
