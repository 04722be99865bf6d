/*
 * Turns a table held in memory into the bytes of its files, either whole or as the few runs that
 * differ from a stored state. A whole image owns its header but takes the rows and memos as pieces
 * of the table, so the table must outlive the write. The patch route compares two states with
 * equal columns and gives up when rewriting is required or cheaper. Both routes take date and row
 * count from the same helper, which also refuses a table that has grown too large.
 */
#include "dbf/table_writer.h"

#include "core/errors.h"
#include "core/gbk.h"
#include "core/little_endian.h"
#include "dbf/table_format.h"

#include <set>

namespace tolvenar::dbf {
namespace {

using namespace format;

/// The header from its date up to and including its row count.
Bytes dateAndCount(QDate changed, const Table& table)
{
    // Two GiB, or 2147483648 bytes; a total of exactly that is refused as well.
    constexpr size_t largestFile = size_t(2) << 30;
    if (firstRowOffset(table.columnCount()) + table.rowCount() * table.rowPages().rowSize() >= largestFile)
        throw Refusal(u"对不起，资料的总量超出了数据库的容量！"_s);

    // The year keeps only its last two digits: 2026 is stored as 26.
    Bytes bytes{char(changed.year() % 100), char(changed.month()), char(changed.day())};
    appendLittle<quint32>(bytes, table.rowCount());
    return bytes;
}

/// A name cut to what a descriptor holds, and numbered when an earlier column has taken that.
Bytes shortName(const QString& name, std::set<Bytes>& taken)
{
    const Bytes whole = gbk::encode(name);
    Bytes candidate(gbk::cut(whole, shortNameSize));
    // A failed insert means that the name is taken, so the number rises from 2 until a candidate
    // is free. The suffix takes its room from the name: if the limit were 10 bytes, a second
    // ABCDEFGHIJKL would become ABCDEFGHI2.
    for (int number = 2; !taken.insert(candidate).second; ++number) {
        const Bytes suffix = std::to_string(number);
        candidate = Bytes(gbk::cut(whole, shortNameSize - suffix.size())) + suffix;
    }
    return candidate;
}

} // namespace

file_change::Write tableImage(const Table& table, const Label& label)
{
    Bytes head = char(currentVersion) + dateAndCount(label.changed, table);
    appendLittle<quint16>(head, firstRowOffset(table.columnCount()));
    appendLittle<quint16>(head, table.rowPages().rowSize());
    // Fills the rest of the fixed header with zeros. It must come before the flags and the code
    // page, which are written by index.
    head.resize(headerSize);
    head[Flags] = char((table.hasMemos() ? HasMemoFile : 0) | (label.isContainer ? IsContainer : 0));
    head[CodePage] = gbkCodePage;

    std::set<Bytes> taken;
    // Byte 0 of a row is its deletion mark, so columns start at 1. Widths of 8 and 20 put the next
    // columns at 9 and 29.
    quint32 offset = 1;
    for (const Column& column : table.columns()) {
        Bytes descriptor = shortName(column.name, taken);
        descriptor.resize(descriptorSize);
        descriptor[TypeLetter] = char(column.type);
        qToLittleEndian(offset, descriptor.data() + Offset);
        descriptor[Width] = char(column.width);
        descriptor[Decimals] = char(column.decimals);
        head += descriptor;
        offset += column.width;
    }
    head += terminator + label.containerFile;
    // Pads with zeros so that the header ends exactly at the first-row offset written into it
    // above.
    head.resize(firstRowOffset(table.columnCount()));

    file_change::Write image{std::move(head), table.rowPages().pieces()};
    image.rest.emplace_back(&endMark, 1);
    return image;
}

file_change::Write memoImage(const Table& table)
{
    return {table.memoFile().header(), table.memoFile().pieces()};
}

std::optional<TablePatches> patchesBetween(const Table& stored, const Table& changed, QDate today)
{
    // Patched bytes are written twice, to the journal and to the file, and scattered ones one by one.
    constexpr size_t mostRows = 1000;

    // A patch overwrites and appends but cannot shorten a file, so a table that lost rows must be
    // written anew.
    if (stored.columns() != changed.columns() || changed.rowCount() < stored.rowCount())
        return std::nullopt;
    const std::vector<int> rows = changed.rowPages().changedSince(stored.rowPages());
    if (rows.size() > mostRows)
        return std::nullopt;

    TablePatches patches;
    if (changed.hasMemos()) {
        std::optional<Bytes> appended = changed.memoFile().appendedSince(stored.memoFile());
        if (!appended)
            return std::nullopt;
        // The memo header is rewritten along with the appended bytes, which start where the stored
        // memo file ended.
        if (!appended->empty())
            patches.memos.runs = {{0, changed.memoFile().header()},
                                  {stored.memoFile().size(), std::move(*appended)}};
    }

    const auto offsetOf = [&](int row) {
        const size_t offset = firstRowOffset(changed.columnCount()) + row * changed.rowPages().rowSize();
        return qint64(offset);
    };
    auto& runs = patches.table.runs;
    for (const int row : rows) {
        // Neighbouring rows share a run. With the first row at 296 and rows of 50 bytes, row 3
        // makes a run from 446 to 496, where row 4 joins it; row 6, at 596, starts another. This
        // needs the rows in ascending order.
        if (runs.empty() || runs.back().first + std::ssize(runs.back().second) != offsetOf(row))
            runs.emplace_back(offsetOf(row), Bytes());
        runs.back().second += changed.rowPages().row(row);
    }
    // Relies on added rows being among the changed ones: the last run then ends at the new end of
    // the rows, where the mark belongs.
    if (changed.rowCount() > stored.rowCount())
        runs.back().second += endMark;
    // Must follow the end mark, which goes onto the last run of rows. Without a changed row the
    // date stays untouched too.
    if (!runs.empty())
        runs.emplace_back(ChangeDate, dateAndCount(today, changed));
    return patches;
}

} // namespace tolvenar::dbf
