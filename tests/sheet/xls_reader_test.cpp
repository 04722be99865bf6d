/*
 * Checks readXlsSheet() on workbooks made by xlwt, by LibreOffice and by xlsImage(). A sheet
 * becomes one line of JSON, so a single comparison covers texts, numbers and dates; for the same
 * file, Python's xlrd supplies the line to agree with. Further tests alter the bytes of a workbook
 * and expect a refusal that gives the reason. Python needs xlwt and xlrd for this.
 */
#include "core/file_system.h"
#include "sheet/xls_compound_file.h"
#include "sheet/xls_reader.h"
#include "sheet/xls_writer.h"
#include "support/checks.h"
#include "support/folders.h"
#include "support/locations.h"
#include "support/readers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

namespace tolvenar::test {
namespace {

using sheet::XlsSheet;

/// A text as it is, a number as one, a date as ["2014-10-08"], and anything else as "".
QJsonArray asJson(const XlsSheet& sheet)
{
    QJsonArray rows;
    for (int row = 0; row < sheet.rowCount(); ++row) {
        QJsonArray cells;
        for (int column = 0; column < sheet.columnCount(); ++column) {
            const XlsSheet::Value& value = sheet.value(row, column);
            // Dates go into an array of their own, so that a text reading 2014-10-08 cannot pass
            // for a date.
            if (const auto* number = std::get_if<double>(&value))
                cells.append(*number);
            else if (const auto* date = std::get_if<QDate>(&value))
                cells.append(QJsonArray{date->toString(Qt::ISODate)});
            else
                cells.append(std::holds_alternative<QString>(value) ? std::get<QString>(value) : u""_s);
        }
        rows.append(cells);
    }
    return rows;
}

QString lineOf(const QJsonArray& rows)
{
    return QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Compact));
}

QString read(const QString& path, const QString& sheetName = {})
{
    return lineOf(asJson(sheet::readXlsSheet(readFile(path), path, sheetName)));
}

QString readByXlrd(const QString& path, const QString& sheetName)
{
    // Mirrors asJson() on the Python side. A date cell below 1 holds only a time of day and
    // becomes '', as do booleans and errors. xlrd's log goes to stderr, because stdout must hold
    // nothing but the JSON.
    const QString json = runPython(R"(
import json, sys, xlrd
book = xlrd.open_workbook(sys.argv[1], logfile=sys.stderr)
def value(cell):
    if cell.ctype == xlrd.XL_CELL_DATE and cell.value >= 1:
        return [xlrd.xldate_as_datetime(cell.value, book.datemode).date().isoformat()]
    return cell.value if cell.ctype in (xlrd.XL_CELL_TEXT, xlrd.XL_CELL_NUMBER) else ''
print(json.dumps([[value(cell) for cell in row] for row in book.sheet_by_name(sys.argv[2]).get_rows()]))
)",
                                   {path, sheetName});
    // Parsed and written again by Qt, since Python spaces its JSON, escapes Chinese characters and
    // writes 1.0 where Qt writes 1.
    return lineOf(QJsonDocument::fromJson(json.toUtf8()).array());
}

class XlsReader : public testing::Test {
protected:
    /// Has xlwt write a workbook; `statements` fill its `sheet`, which is named 员工.
    QString written(const std::string& statements)
    {
        // The statements stand at the top level of the script, so they must not be indented as a
        // whole.
        const std::string source = "import datetime, sys, xlwt\nbook = xlwt.Workbook()\n"
                                   "sheet = book.add_sheet('员工')\n" +
                                   statements + "\nbook.save(sys.argv[1])";
        runPython(source.c_str(), {path});
        return path;
    }

    // Must stay above `path`, whose initializer uses it: members are initialized in the order of
    // their declaration.
    QTemporaryDir folder;
    const QString path = folder.filePath(u"book.xls"_s);
    const QString libreOffice = testFile(u"data/workbooks/libreoffice.xls"_s);
};

TEST_F(XlsReader, AgreesWithXlrdOnWhatXlwtWrote)
{
    // The two date systems count days from different starts, so the same date is stored as
    // different numbers.
    for (const std::string system : {"False", "True"}) {
        // Covers texts that repeat, are empty or mix scripts, rich text, and numbers of many
        // shapes. The two texts of 9000 characters exceed what one record can hold (8224 bytes)
        // and run on into the next. The last cell is blank, but lies outside the rest.
        written("book.dates_1904 = " + system + R"(
bold = xlwt.easyfont('bold on')
dated = xlwt.easyxf(num_format_str='yyyy-mm-dd')
for row in range(1, 900):
    sheet.write(row, 0, ('员工%d' if row % 3 else 'plain %d') % row * (row % 7))
    sheet.write_rich_text(row, 1, ['第', ('%d' % row, bold), '条' * (row % 11)])
    for column, number in enumerate([row, -row, row + 0.25, row / 100, row / 7, 13800138000 + row], 2):
        sheet.write(row, column, number)
    sheet.write(row, 9, datetime.date(1980, 5, 12) + datetime.timedelta(row), dated)
sheet.write(900, 0, '简历' * 4500)
sheet.write(900, 1, 'x' * 9000)
sheet.write(900, 27, True)
sheet.write(905, 30, '')
)");
        // EXPECT_TRUE, since EXPECT_EQ would print both very long lines on a mismatch.
        EXPECT_TRUE(read(path) == readByXlrd(path, u"员工"_s)) << system;
    }
}

TEST_F(XlsReader, AgreesWithXlrdOnWhatLibreOfficeWrote)
{
    const QString values = read(libreOffice, u"员工"_s);
    EXPECT_TRUE(values == readByXlrd(libreOffice, u"员工"_s));
    // Spelled out, so that the two readers cannot merely agree on something wrong.
    EXPECT_THAT(values, HasText(uR"([2,"李四",0.3333333333333333,["1980-05-13"],"简历)"_s));
    // Without a name another sheet than 员工 is read.
    EXPECT_EQ(read(libreOffice), uR"([["封面"]])"_s);
}

TEST_F(XlsReader, ReadsExcel5InCodePage936)
{
    // Leaves a whole row and two leading cells empty, so that 末 must keep its place. Our reader is
    // asked for STAFF and must find Staff regardless of case; xlrd gets the exact name.
    writeFile(path, sheet::xlsImage(u"Staff名单", {{u"007"_s, u"王堃"_s}, {}, {{}, {}, u"末"_s}}));
    EXPECT_EQ(read(path, u"STAFF名单"_s), readByXlrd(path, u"Staff名单"_s));
}

TEST_F(XlsReader, KnowsADateByItsNumberFormat)
{
    struct Case {
        const char* format; ///< a number stands for that built-in format
        double number;
        QStringView expected;
    };
    // A time of day is dropped, but 40793.999999999 is so near to midnight that it counts as day
    // 40794. Day 60 is 29 February 1900, which never existed, so it gives "", as do a bare time
    // and a duration. 19800512 is too large for a date and stays a number. Letters within quotes
    // or brackets, or after a backslash, do not make a date format.
    const Case cases[] = {
        {"14", 40794, uR"(["2011-09-08"])"},
        {"31", 40794, uR"(["2011-09-08"])"},
        {"57", 40794.5, uR"(["2011-09-08"])"},
        {R"([DBNum1][$-804]yyyy"年"m"月";@)", 40794, uR"(["2011-09-08"])"},
        {"yyyy-mm-dd hh:mm:ss.000", 40793.999999999, uR"(["2011-09-08"])"},
        {"mmm", 59, uR"(["1900-02-28"])"},
        {"14", 61, uR"(["1900-03-01"])"},
        {"14", 60, uR"("")"},
        {"32", 0.5, uR"("")"},
        {"[h]:mm", 40794, uR"("")"},
        {"14", 19800512, u"19800512"},
        {R"([Red]0" days")", 40794, u"40794"},
        {R"(General\ \m)", 40794, u"40794"},
        {"49", 40794, u"40794"},
    };
    QString statements;
    QStringList expected;
    for (int column = 0; const auto& [format, number, value] : cases) {
        const QString code = QString::fromUtf8(format);
        // toInt() gives 0 for a real format code. For a number such as 14, this has xlwt map the
        // text '14' to the built-in format 14, so it does not define a format of its own.
        if (code.toInt() != 0)
            statements += u"book._Workbook__styles._num_formats['%1'] = %1\n"_s.arg(code);
        // 17 significant digits bring back the exact double, which 40793.999999999 needs. The r''
        // literal keeps the backslashes of a format.
        statements += u"sheet.write(0, %1, %2, xlwt.easyxf(num_format_str=r'%3'))\n"_s.arg(
            QString::number(column++), QString::number(number, 'g', 17), code);
        expected.append(value.toString());
    }
    EXPECT_EQ(read(written(statements.toStdString())), u"[[%1]]"_s.arg(expected.join(u',')));
}

TEST_F(XlsReader, PassesOverTheCellsOfAChartOnTheSheet)
{
    constexpr const char* name[] = {"Book"};
    const auto streamOf = [&](const QString& text) {
        return *sheet::compound_file::stream(sheet::xlsImage(u"表", {{text}}), name);
    };
    const Bytes other = streamOf(u"图表"_s);
    Bytes stream = streamOf(u"员工"_s);
    // Puts the other sheet's part, from its last opening record on, before the 4 bytes that end
    // this sheet. A chart lies nested in a sheet in this way, and its cell 图表 must not appear in
    // the result.
    stream.insert(stream.size() - 4, other.substr(other.rfind("\x09\x08\x08")));
    writeFile(path, sheet::compound_file::around("Book", stream));
    EXPECT_EQ(read(path), uR"([["员工"]])"_s);
}

TEST_F(XlsReader, SaysWhatIsWrong)
{
    const Bytes sound = readFile(written("sheet.write(0, 0, '张三')"));
    Bytes encrypted = sound;
    // Turns one record into type 0x2F, FILEPASS, by which a workbook says that it is encrypted.
    // The length 6 is given because the pattern contains zero bytes.
    encrypted[encrypted.find(BytesView("\xE1\x00\x02\x00\xB0\x04", 6))] = 0x2F;

    // The first three are not workbooks at all. The halved one still begins like one, so it must
    // be called damaged instead.
    const std::pair<Bytes, QStringView> cases[] = {
        {"", u"不是Excel"},
        {"PK\x03\x04 a newer workbook under an old name", u"不是Excel"},
        {sheet::compound_file::around("WordDocument", "text"), u"不是Excel"},
        {sound.substr(0, sound.size() / 2), u"已损坏"},
        {encrypted, u"工作簿已加密"},
    };
    for (const auto& [bytes, reason] : cases) {
        EXPECT_THAT(refusalOf([&bytes = bytes] { sheet::readXlsSheet(bytes, u"名单.xls"_s); }),
                    testing::AllOf(HasText(u"名单.xls"_s), HasText(reason.toString())));
    }
    // An unknown sheet name is answered with the names that do exist.
    EXPECT_THAT(refusalOf([&] { read(libreOffice, u"退休"_s); }),
                HasText(u"【退休】的工作表！\n现有的工作表：【Sheet】【员工】"_s));
}

TEST_F(XlsReader, NeverTakesPartOfASheetForTheWhole)
{
    constexpr const char* name[] = {"Workbook"};
    const Bytes stream = *sheet::compound_file::stream(readFile(libreOffice), name);
    // Just past the last end record. Any shorter piece lacks the end of a sheet.
    const size_t end = stream.rfind(BytesView("\x0A\x00\x00\x00", 4)) + 4;
    // Tries the lengths 1, 98, 195 and so on, which cut within records as well as near their
    // borders.
    for (size_t size = 1; size < end; size += 97) {
        // The container around the cut stream is whole, so the loss can be noticed only from the
        // records themselves.
        const Bytes cut = sheet::compound_file::around("Workbook", BytesView(stream).substr(0, size));
        ASSERT_THAT(refusalOf([&] { sheet::readXlsSheet(cut, path, u"员工"_s); }), HasText(u"已损坏"_s))
            << size;
    }
}

} // namespace
} // namespace tolvenar::test
