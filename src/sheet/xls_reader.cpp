/*
 * Turns the bytes of an .xls workbook into the values of one sheet. Constructing a Reader walks
 * the shared part of the stream first and collects the formats, sheet names and shared texts that
 * cells refer to by number. Reading a sheet then jumps to that sheet's offset and sends its cell
 * records down one path, which finds the place, decodes the value and stores it. Damage surfaces
 * as an exception from the record walker, however deep the call that meets it.
 */
#include "sheet/xls_reader.h"

#include "core/gbk.h"
#include "sheet/xls_compound_file.h"
#include "sheet/xls_dates.h"
#include "sheet/xls_records.h"

#include <QHash>
#include <QStringDecoder>

#include <bit>
#include <cmath>

namespace tolvenar::sheet {
namespace {

using namespace xls;
using Value = XlsSheet::Value;

/// Thirty bits that are an integer or the top of a double, and may stand for a hundred times the number.
double unpacked(quint32 packed)
{
    constexpr quint32 inHundredths = 1;
    constexpr quint32 isInteger = 2;
    // The signed shift keeps a negative integer negative. Otherwise the thirty bits go back to the
    // top of a double whose lower 34 bits are zero. For example, 49383 is 12345 * 4 + 3, so both
    // flags are set and it gives 12345 / 100 = 123.45.
    const double number =
        packed & isInteger ? qint32(packed) >> 2 : std::bit_cast<double>(quint64(packed >> 2) << 34);
    return packed & inHundredths ? number / 100 : number;
}

class Reader {
public:
    Reader(BytesView stream, const QString& path) : records_(stream, path), path_(path) { readGlobals(); }

    XlsSheet read(const QString& name)
    {
        records_.seek(offsetOf(name));
        records_.require(records_.next() == RecordType::Begin);
        // A chart on the sheet is a part within the part, with cells of its own.
        for (int depth = 1; depth > 0;) {
            const RecordType type = records_.next();
            if (type == RecordType::Begin)
                ++depth;
            else if (type == RecordType::End)
                --depth;
            else if (depth == 1)
                readCells(type);
        }
        // A formula that still waits here was promised a text that the sheet did not bring.
        records_.require(!formulaAwaitingText_);
        return std::move(sheet_);
    }

private:
    struct Place {
        int row;
        int column;
    };

    void readGlobals()
    {
        records_.require(records_.next() == RecordType::Begin);
        version_ = records_.read<quint16>();
        records_.require((version_ == Excel5 || version_ == Excel97) && records_.read<quint16>() == Globals);

        for (RecordType type = records_.next(); type != RecordType::End; type = records_.next()) {
            switch (type) {
            case RecordType::Password: throw DamagedFile(path_, u"工作簿已加密，请先在Excel中取消密码"_s);
            case RecordType::CodePage: useCodePage(records_.read<quint16>()); break;
            case RecordType::DateSystem: from1904_ = records_.read<quint16>() != 0; break;
            case RecordType::NumberFormat: readNumberFormat(); break;
            case RecordType::CellFormat: readCellFormat(); break;
            case RecordType::SheetEntry: readSheetEntry(); break;
            case RecordType::SharedTexts: readSharedTexts(); break;
            default: break;
            }
        }
    }

    // Excel 97 texts are Unicode and need no code page. Otherwise a page that is neither GBK nor
    // ASCII gets a decoder, such as "windows-1252" for 1252; while there is none, text() decodes
    // as GBK. The record must come before the first text that depends on it.
    void useCodePage(int codePage)
    {
        constexpr int ascii = 367;
        if (version_ == Excel97 || codePage == gbkCodePage || codePage == ascii)
            return;
        foreignDecoder_ = QStringDecoder(qPrintable(u"windows-%1"_s.arg(codePage)));
        if (!foreignDecoder_.isValid())
            throw DamagedFile(path_, u"无法识别它的文字编码（代码页%1）"_s.arg(codePage));
    }

    // A format spelled out here wins over the built-in meaning of the same number, see valueOf().
    void readNumberFormat()
    {
        const auto number = records_.read<quint16>();
        numberFormats_.insert(number, shownByFormat(version_ == Excel97 ? text<quint16>() : text<quint8>()));
    }

    // Cells name their format by its position among these records, so each one is appended, in
    // order.
    void readCellFormat()
    {
        records_.read<quint16>(); // the font
        cellFormats_.push_back(records_.read<quint16>());
    }

    void readSheetEntry()
    {
        const auto offset = records_.read<quint32>();
        records_.read<quint8>(); // whether it is hidden
        // Charts and macros count as sheets too.
        if (const bool isWorksheet = records_.read<quint8>() == 0; isWorksheet) {
            // Both lists grow together, so that an index into the names also finds the offset.
            sheetNames_.append(trimmed(text<quint8>()));
            sheetOffsets_.push_back(offset);
        }
    }

    void readSharedTexts()
    {
        records_.read<quint32>(); // how many cells use them
        // The count is a claim of the file, so the loop also ends when the record and its
        // continuations are used up. An index beyond a list cut short this way is caught in
        // readValue().
        for (auto left = records_.read<quint32>(); left > 0 && !records_.exhausted(); --left)
            sharedTexts_.append(text<quint16>());
    }

    size_t offsetOf(const QString& name) const
    {
        if (sheetNames_.isEmpty())
            throw DamagedFile(path_, u"工作簿中没有工作表"_s);
        for (qsizetype index = 0; index < sheetNames_.size(); ++index) {
            if (name.isEmpty() || name.compare(sheetNames_[index], Qt::CaseInsensitive) == 0)
                return sheetOffsets_[index];
        }
        throw NoSuchSheet(name, sheetNames_);
    }

    void readCells(RecordType type)
    {
        switch (type) {
        case RecordType::FormulaText:
            if (const std::optional<Place> place = std::exchange(formulaAwaitingText_, {}))
                put(*place, text<quint16>());
            break;
        case RecordType::PackedNumbers: {
            constexpr size_t entrySize = 6;
            // An entry is a 2-byte format and a 4-byte number. The record closes with a 2-byte
            // column number, which is too short for an entry and so ends the loop: three cells
            // leave 3 * 6 + 2 = 20 bytes after the place, and the last 2 stay unread.
            for (Place place = readPlace(); records_.unread() >= entrySize; ++place.column)
                put(place, readValue(RecordType::PackedNumber, place));
            break;
        }
        case RecordType::Text:
        case RecordType::RichText:
        case RecordType::SharedText:
        case RecordType::Number:
        case RecordType::PackedNumber:
        case RecordType::LogicalOrError:
        case RecordType::Formula: {
            const Place place = readPlace();
            put(place, readValue(type, place));
            break;
        }
        default: break;
        }
    }

    Place readPlace()
    {
        // No cell may come between a formula and its text.
        records_.require(!formulaAwaitingText_);
        return {records_.read<quint16>(), records_.read<quint16>()};
    }

    Value readValue(RecordType type, Place place)
    {
        const auto format = records_.read<quint16>();
        switch (type) {
        case RecordType::Text:
        case RecordType::RichText: return text<quint16>();
        case RecordType::SharedText: {
            const auto index = records_.read<quint32>();
            records_.require(index < sharedTexts_.size());
            return sharedTexts_[index];
        }
        case RecordType::Number: return valueOf(std::bit_cast<double>(records_.read<quint64>()), format);
        case RecordType::PackedNumber: return valueOf(unpacked(records_.read<quint32>()), format);
        case RecordType::Formula: {
            // A result that is no number is marked in its top bytes; a text follows in a record of its own.
            const auto result = records_.read<quint64>();
            // A low byte of 0 marks a text; other results of this kind stay empty. With its top
            // bits all set the result is not a number as a double either, so valueOf() leaves the
            // cell empty until the text replaces it.
            if (result >> 48 == 0xFFFF && quint8(result) == 0)
                formulaAwaitingText_ = place;
            return valueOf(std::bit_cast<double>(result), format);
        }
        default: return {};
        }
    }

    Value valueOf(double number, size_t cellFormat) const
    {
        // A cell format that was not listed falls back to number format 0.
        const int format = cellFormat < cellFormats_.size() ? cellFormats_[cellFormat] : 0;
        const Shown shown = numberFormats_.value(format, shownByBuiltInFormat(format));
        if (!std::isfinite(number) || shown == Shown::AsTime)
            return {};
        // A count beyond the range of dates stays a number, while one such as 60 in the 1900
        // system, which names no day, leaves the cell empty.
        if (const auto date = shown == Shown::AsDate ? dateOfSerial(number, from1904_) : std::nullopt)
            return date->isValid() ? Value(*date) : Value();
        return number;
    }

    void put(Place place, Value value)
    {
        records_.require(place.column < maximumColumns);
        sheet_.setValue(place.row, place.column, std::move(value));
    }

    template <typename Length>
    QString text()
    {
        const size_t length = records_.read<Length>();
        if (version_ == Excel97)
            return records_.unicodeText(length);
        const Bytes bytes = records_.bytes(length);
        if (!foreignDecoder_.isValid())
            return gbk::decode(bytes);
        // A text cut off inside a character must not spill into the next one.
        foreignDecoder_.resetState();
        return foreignDecoder_.decode(QByteArrayView(bytes));
    }

    Records records_;
    QString path_;
    quint16 version_ = 0;
    QStringDecoder foreignDecoder_; ///< for Excel 5.0 in a code page other than ours
    bool from1904_ = false;
    QHash<int, Shown> numberFormats_;
    std::vector<int> cellFormats_; ///< the number format of each
    QStringList sheetNames_;
    std::vector<size_t> sheetOffsets_;
    QStringList sharedTexts_;
    std::optional<Place> formulaAwaitingText_;
    XlsSheet sheet_;
};

} // namespace

NoSuchSheet::NoSuchSheet(const QString& name, const QStringList& names)
    : Refusal(u"对不起，该Excel文件中没有名为【%1】的工作表！\n现有的工作表：【%2】"_s.arg(
          name, names.join(u"】【")))
{
}

XlsSheet readXlsSheet(BytesView file, const QString& path, const QString& sheetName)
{
    // A file that is saved for both versions has both streams, and the newer holds more.
    constexpr const char* streamNames[] = {"Workbook", "Book"};
    const std::optional<Bytes> stream = compound_file::stream(file, streamNames);
    if (!stream)
        throw DamagedFile(path, u"不是Excel 5.0或97-2003格式的工作簿，或者已损坏、已加密"_s);
    // The reader works on a view of the stream, so `stream` must live until the reading is done.
    return Reader(*stream, path).read(sheetName);
}

} // namespace tolvenar::sheet
