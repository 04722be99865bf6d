/*
 * Builds an Excel 5.0 workbook in memory, as one stream of records inside a compound file. The
 * shared part comes first, with code page, fonts and formats, and ends with an entry that gives
 * the offset of the sheet; the sheet follows it directly. Cells refer to formats by their
 * position, so the order in which those are written matters. Texts are encoded as GBK and limited
 * by their number of bytes.
 */
#include "sheet/xls_writer.h"

#include "core/errors.h"
#include "core/gbk.h"
#include "core/little_endian.h"
#include "sheet/xls_compound_file.h"
#include "sheet/xls_format.h"

#include <algorithm>

namespace tolvenar::sheet {
namespace {

using xls::RecordType;

constexpr int maximumRows = 16384;
constexpr size_t maximumTextSize = 255;
constexpr size_t maximumSheetNameSize = 31;

// Excel expects fifteen style formats and the default cell format before any other.
constexpr int styleFormats = 15;
// Positions 0 to 14 are the styles, 15 is the default cell and 16 the text cells.
constexpr int textCellFormat = styleFormats + 1;

/// A record of 16-bit fields, followed by `tail`.
Bytes record(RecordType type, std::initializer_list<int> fields = {}, BytesView tail = {})
{
    Bytes bytes;
    appendLittle(bytes, quint16(type));
    // The length leaves out the four bytes of the header: two fields and no tail give 4.
    appendLittle(bytes, quint16(fields.size() * 2 + tail.size()));
    for (const int field : fields)
        appendLittle(bytes, quint16(field));
    return bytes.append(tail);
}

Bytes begin(xls::PartKind kind)
{
    constexpr int build = 0x096C;
    constexpr int year = 1993;
    return record(RecordType::Begin, {xls::Excel5, kind, build, year});
}

Bytes encoded(QString text, size_t limit)
{
    std::ranges::replace_if(
        text,
        [](const QChar& c) {
            return !gbk::canEncode({&c, 1});
        },
        u'?');
    return Bytes(gbk::cut(gbk::encode(text), limit));
}

// The length is a single byte, so a name may have at most 255 bytes; the callers stay far below
// that.
Bytes withLength(const Bytes& name)
{
    return char(name.size()) + name;
}

Bytes fontsAndFormats()
{
    constexpr int twentiethsOfPoint = 11 * 20;
    constexpr int automaticColour = 0x7FFF;
    constexpr int normalWeight = 400;
    constexpr int chineseCharacterSet = 134;
    Bytes bytes;
    for (int font = 0; font < 5; ++font) {
        bytes += record(RecordType::Font,
                        {twentiethsOfPoint, 0, automaticColour, normalWeight, 0, 0, chineseCharacterSet},
                        withLength(gbk::encode(u"宋体")));
    }

    constexpr int style = 0xFFF5;
    constexpr int lockedCell = 0x0001;
    constexpr int general = 0;
    constexpr int text = 49;
    const auto format = [&](int kind, int numberFormat) {
        constexpr int alignedToBottom = 0x0020;
        constexpr int ownNumberFormat = 0x0400;
        constexpr int automaticColours = 0x20C0;
        // The flag says that the cell format sets its own number format instead of following its
        // style.
        const int flags = alignedToBottom | (numberFormat == general ? 0 : ownNumberFormat);
        bytes += record(RecordType::CellFormat, {0, numberFormat, kind, flags, automaticColours, 0, 0, 0});
    };
    for (int index = 0; index < styleFormats; ++index)
        format(style, general);
    format(lockedCell, general);
    format(lockedCell, text);

    constexpr int builtIn = 0x8000;
    constexpr int normalStyle = 0xFF00;
    return bytes + record(RecordType::Style, {builtIn, normalStyle});
}

Bytes globals(QStringView sheetName)
{
    constexpr int withScrollBarsAndTabs = 0x0038;
    const Bytes head =
        begin(xls::Globals) + record(RecordType::CodePage, {xls::gbkCodePage}) +
        record(RecordType::BookWindow, {0, 0, 18000, 10000, withScrollBarsAndTabs, 0, 0, 1, 600}) +
        record(RecordType::DateSystem, {0}) + fontsAndFormats();
    const auto ending = [&](int sheetOffset) {
        return record(RecordType::SheetEntry, {sheetOffset, 0, 0},
                      withLength(encoded(sheetName.toString(), maximumSheetNameSize))) +
               record(RecordType::End);
    };
    // The size of the ending does not depend on the offset in it, so it is measured with 0 first.
    // The offset is 32 bits wide, its upper half being the zero field after it. A sheet name of
    // six bytes gives 509 + 21 = 530.
    return head + ending(int(head.size() + ending(0).size()));
}

Bytes worksheet(const QList<QStringList>& rows)
{
    constexpr int narrowest = 10;
    constexpr int widest = 60;
    std::vector<int> widths;
    // Gathered apart, since the column widths and dimensions go before the cells but are known
    // after the last row.
    Bytes cells;
    for (int row = 0; row < rows.size(); ++row) {
        Q_ASSERT(rows[row].size() <= xls::maximumColumns);
        widths.resize(std::max<size_t>(widths.size(), rows[row].size()), narrowest);
        for (int column = 0; column < rows[row].size(); ++column) {
            const Bytes text = encoded(rows[row][column], maximumTextSize);
            if (!text.empty())
                cells += record(RecordType::Text, {row, column, textCellFormat, int(text.size())}, text);
            // The old width is the lower bound, so a column does not shrink: texts of 5, 20 and 80
            // bytes ask for 10, 22 and 60. Bytes serve as the measure because a Chinese character
            // takes two and is about twice as wide as a digit.
            widths[column] = std::clamp(int(text.size()) + 2, widths[column], widest);
        }
    }

    Bytes bytes = begin(xls::Worksheet);
    const auto describeColumns = [&](int first, int last, int characters) {
        // Widths are stored in 256ths of a character.
        bytes += record(RecordType::ColumnInfo, {first, last, characters * 256, textCellFormat, 0, 0});
    };
    const int used = int(widths.size());
    for (int column = 0; column < used; ++column)
        describeColumns(column, column, widths[column]);
    // With 256 columns used nothing is left, and the range would run backwards.
    if (used < xls::maximumColumns)
        describeColumns(used, xls::maximumColumns - 1, narrowest);

    constexpr int shownWithGridAndHeadings = 0x06B6;
    return bytes + record(RecordType::Dimensions, {0, int(rows.size()), 0, used, 0}) + cells +
           record(RecordType::SheetWindow, {shownWithGridAndHeadings, 0, 0, 0, 0}) + record(RecordType::End);
}

} // namespace

Bytes xlsImage(QStringView sheetName, const QList<QStringList>& rows)
{
    if (rows.size() > maximumRows)
        throw Refusal(u"对不起，Excel 5.0格式的表格最多只能容纳%1行，无法形成文件！"_s.arg(maximumRows));
    return compound_file::around("Book", globals(sheetName) + worksheet(rows));
}

} // namespace tolvenar::sheet
