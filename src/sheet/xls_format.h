#pragma once

#include <QtGlobal>

/// The stream inside an .xls file is a run of records: a type, a length and that many bytes, all
/// little-endian. What the sheets share comes first, then each sheet; each part runs from a `Begin`
/// record to an `End` record.
namespace tolvenar::sheet::xls {

enum class RecordType : quint16 {
    Formula = 0x0006,
    End = 0x000A,
    DateSystem = 0x0022,
    Password = 0x002F,
    Font = 0x0031,
    Continue = 0x003C,
    BookWindow = 0x003D,
    CodePage = 0x0042,
    ColumnInfo = 0x007D,
    SheetEntry = 0x0085,
    PackedNumbers = 0x00BD,
    RichText = 0x00D6,
    CellFormat = 0x00E0,
    SharedTexts = 0x00FC,
    SharedText = 0x00FD,
    Dimensions = 0x0200,
    Number = 0x0203,
    Text = 0x0204,
    LogicalOrError = 0x0205,
    FormulaText = 0x0207,
    SheetWindow = 0x023E,
    PackedNumber = 0x027E,
    Style = 0x0293,
    NumberFormat = 0x041E,
    Begin = 0x0809,
};

/// The first two fields of a `Begin` record.
enum Version : quint16 { Excel5 = 0x0500, Excel97 = 0x0600 };
enum PartKind : quint16 { Globals = 0x0005, Worksheet = 0x0010 };

inline constexpr quint16 gbkCodePage = 936;
inline constexpr int maximumColumns = 256;

} // namespace tolvenar::sheet::xls
