#pragma once

#include "core/errors.h"
#include "dbf/table_reader.h"
#include "dbf/table_writer.h"

namespace tolvenar::fuzz {

/// Each fuzzer defines this. It may be refused; any other exception, and any crash, is a finding.
void tryInput(BytesView input);

inline void require(bool holds)
{
    if (!holds)
        std::abort();
}

inline dbf::StoredTable readTable(BytesView table, BytesView memos)
{
    return dbf::readTable({u"table"_s, Bytes(table)}, [&] {
        return dbf::FileImage{u"memos"_s, Bytes(memos)};
    });
}

/// A table file and its memo file in one input: "<table>MEMOFILE<memos>".
inline dbf::StoredTable readJoinedFiles(BytesView input)
{
    constexpr BytesView joint = "MEMOFILE";
    const size_t split = std::min(input.find(joint), input.size());
    return readTable(input.substr(0, split), input.substr(std::min(split + joint.size(), input.size())));
}

/// Whatever could be read must come back the same after it was written.
inline void checkRoundTrip(const dbf::Table& table)
{
    const auto joined = [](const file_change::Write& image) {
        Bytes bytes = image.head;
        for (const BytesView piece : image.rest)
            bytes += piece;
        return bytes;
    };
    const dbf::Table compact = table.compacted();
    try {
        const dbf::Table again =
            readTable(joined(dbf::tableImage(compact, {{2026, 1, 1}})), joined(dbf::memoImage(compact)))
                .table;
        require(again.rowCount() == table.rowCount() && again.columnCount() == table.columnCount());
        for (int row = 0; row < table.rowCount(); ++row) {
            for (int column = 0; column < table.columnCount(); ++column)
                require(again.text(row, column) == table.text(row, column));
        }
    } catch (const DamagedFile&) {
        require(false);
    }
}

} // namespace tolvenar::fuzz
