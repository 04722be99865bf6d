/*
 * Turns the bytes of a table file into a Table, or throws DamagedFile when they contradict
 * themselves. readHeader() checks the header and the rows' marks first, and the later steps index
 * into the bytes on the strength of that. If the rows already lie as Table wants them, they are
 * used in place; otherwise convertRows() writes them anew. Memo references are checked last, once
 * the table exists. asEveryReaderReads() uses the same header check but returns file bytes in a
 * normal form, for which no memo file is needed.
 */
#include "dbf/table_reader.h"

#include "core/errors.h"
#include "core/gbk.h"
#include "core/little_endian.h"
#include "dbf/table_format.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace tolvenar::dbf {
namespace {

using namespace format;

// A memo cell of this width holds its block number as decimal digits instead of four binary bytes.
constexpr size_t textualMemoWidth = 10;

/// Where a column lies in the file's rows.
struct Field {
    size_t offset;
    size_t width;
};

struct Header {
    Columns columns;
    // One for each entry of `columns`, with the place and width in the file, which can differ from
    // the column's own width.
    std::vector<Field> fields;
    std::vector<Bytes> shortNames;
    size_t firstRow = 0;
    size_t rowSize = 0;
    int rowCount = 0;
    bool belongsToContainer = false;
    // Whether the rows can be used where they lie. It starts true, and each departure that is
    // found clears it.
    bool isOurLayout = true;
};

Column readColumn(BytesView descriptor, BytesView name)
{
    Column column{gbk::decode(name).replace(QChar::ReplacementCharacter, u'_'),
                  descriptor[TypeLetter] == 'F' ? Type::Number : Type(descriptor[TypeLetter]),
                  uchar(descriptor[Width])};
    if (column.type == Type::Number)
        column.decimals = uchar(descriptor[Decimals]);
    // The column gets the binary width while its Field keeps 10. That difference makes
    // readHeader() clear isOurLayout, so convertRows() translates the digits.
    if (column.type == Type::Memo && column.width == textualMemoWidth)
        column.width = 4;
    return column;
}

/// A writer that stopped between adding a row and counting it leaves a whole row behind the counted ones: a
/// row's worth of bytes that begins as a row does, before a final end mark. Reading on would lose that row
/// at the next save, and the next row added would be written over it. Fewer bytes, or bytes that begin with
/// the end mark, hold nothing that was ever saved.
bool holdsUncountedRow(BytesView rest, size_t rowSize)
{
    if (rest.ends_with(endMark))
        rest.remove_suffix(1);
    return rest.size() >= rowSize && (rest.front() == ' ' || rest.front() == deletedMark);
}

// The order of the checks matters: each makes sure of the bytes or values that the following steps
// use. The first one that fails throws.
Header readHeader(const FileImage& file)
{
    const BytesView bytes = file.bytes;
    const auto check = [&](bool sound, const QString& reason) {
        if (!sound)
            throw DamagedFile(file.path, reason);
    };
    check(bytes.size() > headerSize, u"文件不完整"_s);
    check(BytesView("\x03\x30\x31\x32\xF5").find(bytes[0]) != BytesView::npos, u"不是本系统的数据表"_s);

    Header header;
    header.firstRow = readLittle<quint16>(bytes, FirstRow);
    check(header.firstRow <= bytes.size(), u"文件不完整"_s);

    size_t at = headerSize;
    // The deletion mark takes the first byte, so the first column lies at offset 1.
    header.rowSize = 1;
    for (; at + descriptorSize <= header.firstRow && bytes[at] != terminator; at += descriptorSize) {
        const BytesView descriptor = bytes.substr(at, descriptorSize);
        const Field field{header.rowSize, uchar(descriptor[Width])};
        // Hidden system columns count as well, or the columns behind them would be read from the
        // wrong place. They are then skipped, which is why such a file needs converting.
        header.rowSize += field.width;
        if (descriptor[ColumnFlags] & SystemColumn) {
            header.isOurLayout = false;
            continue;
        }
        // A name ends at its first NUL, or after 11 bytes if there is none.
        const BytesView name =
            trimmed(descriptor.substr(0, std::min(descriptor.find('\0'), shortNameSize + 1)));
        const Column column = readColumn(descriptor, name);
        check(!name.empty() && column.isSound(), u"第%1列的定义有误"_s.arg(header.columns.size() + 1));
        header.isOurLayout &= field.width == size_t(column.width);
        header.columns.push_back(column);
        header.fields.push_back(field);
        header.shortNames.emplace_back(name);
    }
    // The loop also ends when the space before the first row runs out, so the terminator has to be
    // confirmed. The summed widths must equal the stored row size, as all row offsets are built on
    // them.
    check(at < header.firstRow && bytes[at] == terminator && !header.columns.empty() &&
              std::ssize(header.columns) <= maximumColumns &&
              header.rowSize == readLittle<quint16>(bytes, RowSize),
          u"表头已损坏"_s);

    // In 64 bits the product with the row size cannot overflow, so a huge count fails the check
    // instead of wrapping round to a small one.
    const quint64 rowCount = readLittle<quint32>(bytes, RowCount);
    check(rowCount * header.rowSize <= bytes.size() - header.firstRow, u"文件不完整，记录有缺失"_s);
    check(!holdsUncountedRow(bytes.substr(header.firstRow + rowCount * header.rowSize), header.rowSize),
          u"文件头登记的记录数少于文件中的记录"_s);
    header.rowCount = int(rowCount);
    for (int row = 0; row < header.rowCount; ++row) {
        // Other readers pass over such a row, or stop at it, and we would take it for a live one.
        if (const char mark = bytes[header.firstRow + row * header.rowSize];
            mark != ' ' && mark != deletedMark)
            throw DamagedFile(
                file.path,
                u"第%1条记录的标记既不是空格也不是删除标记“*”，无法知道它是否已被删除"_s.arg(row + 1));
    }
    // The container's name follows the terminator. It is looked at only if there is room for it
    // before the first row, and a leading NUL means a free table.
    header.belongsToContainer = header.firstRow > at + containerNameSize && bytes[at + 1] != '\0';
    // Older versions, files with an index and headers of another length count as foreign. With
    // three columns, the rows must begin at 32 + 96 + 1 + 263 = 392.
    header.isOurLayout &= uchar(bytes[0]) == currentVersion && !(bytes[Flags] & HasIndex) &&
                          header.firstRow == firstRowOffset(header.columns.size());
    return header;
}

/// Copies the rows that are not deleted into our own layout.
RowPages convertRows(const Header& header, BytesView rows)
{
    // These are the columns' own widths, not those in the file, so the result matches the row
    // length that Table works out for the same columns.
    size_t rowSize = 1;
    for (const Column& column : header.columns)
        rowSize += column.width;

    RowPages pages(rowSize);
    Bytes converted;
    // The step to the next row stands in the loop head so that it also happens when a deleted row
    // is skipped.
    for (int row = 0; row < header.rowCount; ++row, rows.remove_prefix(header.rowSize)) {
        if (rows[0] == deletedMark)
            continue;
        converted = " ";
        for (size_t i = 0; i < header.columns.size(); ++i) {
            const BytesView cell = rows.substr(header.fields[i].offset, header.fields[i].width);
            if (header.columns[i].type == Type::Memo && cell.size() == textualMemoWidth) {
                const BytesView digits = trimmed(cell);
                // Blank digits leave this at 0, the block of the empty text; "12" right-justified
                // in the cell becomes the number 12 in four bytes.
                quint32 block = 0;
                std::from_chars(digits.data(), digits.data() + digits.size(), block);
                appendLittle(converted, block);
            } else {
                converted += cell;
            }
        }
        pages.append(converted);
    }
    return pages;
}

// Needs the finished table, where every memo cell is a four-byte block number whatever the file
// had. Once this has passed, each row's memo can be read.
void checkMemos(const Table& table, const QString& memoPath)
{
    const MemoFile& memos = table.memoFile();
    size_t used = 0;
    for (int column = 0; column < table.columnCount(); ++column) {
        if (table.column(column).type != Type::Memo)
            continue;
        for (int row = 0; row < table.rowCount(); ++row) {
            const auto block = readLittle<quint32>(table.cell(row, column));
            if (block != 0 && !memos.holds(block))
                throw DamagedFile(memoPath, u"第%1条记录的多栏内容不在文件中"_s.arg(row + 1));
            used += memos.text(block).size();
        }
    }
    // Many rows that point at one long entry would grow without bound when the table is copied.
    if (used > memos.size())
        throw DamagedFile(memoPath, u"多栏内容互相重叠"_s);
}

} // namespace

// `memoFile` is called only when the table has a memo column, so a table without one needs no such
// file.
StoredTable readTable(FileImage file, const std::function<FileImage()>& memoFile)
{
    Header header = readHeader(file);
    // A single deleted row is enough to require conversion, because Table holds live rows only.
    for (int row = 0; row < header.rowCount && header.isOurLayout; ++row)
        header.isOurLayout = file.bytes[header.firstRow + row * header.rowSize] != deletedMark;

    RowPages rows = header.isOurLayout
                        ? RowPages(header.rowSize, std::make_shared<Bytes>(std::move(file.bytes)),
                                   header.firstRow, header.rowCount)
                        : convertRows(header, BytesView(file.bytes).substr(header.firstRow));

    FileImage memoImage;
    // A table without memo columns keeps this empty memo file.
    std::optional<MemoFile> memos = MemoFile();
    if (std::ranges::count(header.columns, Type::Memo, &Column::type) > 0) {
        memoImage = memoFile();
        memos = MemoFile::fromImage(std::move(memoImage.bytes));
        if (!memos)
            throw DamagedFile(memoImage.path, u"文件头已损坏"_s);
    }

    Table table(std::move(header.columns), std::move(rows), std::move(*memos));
    checkMemos(table, memoImage.path);
    return {std::move(table), std::move(header.shortNames), header.belongsToContainer, header.isOurLayout};
}

// Gives two files that differ only in deleted rows, in NULs or blanks at the end of texts, in how
// an empty date is written or in what follows the counted rows the same rows and end mark. The
// rest of the header is copied as it stands, apart from the row count.
Bytes asEveryReaderReads(const FileImage& file)
{
    const Header header = readHeader(file);
    const BytesView bytes = file.bytes;
    Bytes result(bytes.substr(0, header.firstRow));
    result.reserve(header.firstRow + size_t(header.rowCount) * header.rowSize + 1);

    quint32 live = 0;
    for (int row = 0; row < header.rowCount; ++row) {
        const BytesView stored = bytes.substr(header.firstRow + row * header.rowSize, header.rowSize);
        if (stored.front() == deletedMark)
            continue;
        ++live;
        const size_t start = result.size();
        result += stored;
        for (size_t i = 0; i < header.columns.size(); ++i) {
            // Taken anew for each cell from the start of the row just added, so the changes reach
            // the copy and never the file's own bytes.
            char* const cell = result.data() + start + header.fields[i].offset;
            const size_t width = header.fields[i].width;
            const Type type = header.columns[i].type;
            if (type == Type::Text && std::memchr(cell, '\0', width)) {
                // Every reader drops NULs at the end of a text as it drops blanks.
                size_t end = width;
                while (end > 0 && (cell[end - 1] == ' ' || cell[end - 1] == '\0'))
                    --end;
                std::fill(cell + end, cell + width, ' ');
            } else if (type == Type::Date &&
                       std::all_of(cell, cell + width, [](char c) { return c == ' ' || c == '0'; })) {
                // A date of zeros, such as "00000000", and a blank one both mean no date.
                std::fill(cell, cell + width, ' ');
            }
        }
    }
    // The copied header still has the old count. Of 5 rows with 2 deleted, 3 were copied, and the
    // count must say so.
    qToLittleEndian(live, result.data() + RowCount);
    result += endMark;
    return result;
}

} // namespace tolvenar::dbf
