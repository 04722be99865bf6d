#pragma once

#include <cstddef>

/// Where things lie in a table file. Numbers are little-endian.
///
/// The file is a 32-byte header, a 32-byte descriptor for each column, a terminator, the name of the
/// container (zeros in a free table), the rows, and an end mark.
namespace tolvenar::dbf::format {

inline constexpr unsigned char currentVersion = 0x30;
inline constexpr size_t headerSize = 32;
inline constexpr size_t descriptorSize = 32;
inline constexpr size_t containerNameSize = 263;
inline constexpr size_t shortNameSize = 10;
inline constexpr char terminator = 0x0D;
inline constexpr char endMark = 0x1A;
inline constexpr char deletedMark = '*';
inline constexpr char gbkCodePage = 0x7A;

enum HeaderField : size_t {
    ChangeDate = 1,
    RowCount = 4,
    FirstRow = 8,
    RowSize = 10,
    Flags = 28,
    CodePage = 29
};
enum HeaderFlag { HasIndex = 1, HasMemoFile = 2, IsContainer = 4 };

enum DescriptorField : size_t { TypeLetter = 11, Offset = 12, Width = 16, Decimals = 17, ColumnFlags = 18 };
enum ColumnFlag { SystemColumn = 1 };

constexpr size_t firstRowOffset(size_t columns)
{
    return headerSize + columns * descriptorSize + 1 + containerNameSize;
}

} // namespace tolvenar::dbf::format
