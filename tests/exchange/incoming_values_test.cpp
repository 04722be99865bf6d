/*
 * Brings tables with odd or damaged values in by import and by restore, and checks which are
 * refused, which are normalised and which are cut. Most tests change a few bytes in an image of
 * the sample folder or of a saved backup and lay it down as the backup, so the rest of the file
 * remains well formed. The results are read twice, by the program's own reader and by dbfread. The
 * last test builds a small table byte by byte for kinds of value not tried before it.
 */
#include "core/gbk.h"
#include "core/little_endian.h"
#include "dbf/table_reader.h"
#include "exchange/branch_import.h"
#include "exchange/outside_folders.h"
#include "exchange/restore.h"
#include "store/installation.h"
#include "store/table_files.h"
#include "store/transaction.h"
#include "support/locations.h"
#include "support/readers.h"
#include "support/store_fixture.h"

#include <QDir>

namespace tolvenar::test {
namespace {

namespace tables = store::tables;
using store::EmployeeKey;
using testing::AllOf;

const auto always = [](const EmployeeKey&) { return true; };

/// Where the rows of a table file lie.
struct RowsOf {
    // Reads three little-endian numbers from the table's header: the row count at byte 4, the
    // start of the first row at 8 and the row size at 10. They are copied, so later changes to the
    // header are not seen.
    explicit RowsOf(BytesView file)
        : first(readLittle<quint16>(file, 8)), size(readLittle<quint16>(file, 10)),
          count(readLittle<quint32>(file, 4))
    {
    }
    // Rows count from 0, and the result is the position of the row's deletion mark. The first
    // value starts one byte later.
    size_t at(int row) const { return first + row * size; }

    size_t first;
    size_t size;
    quint32 count;
};

class IncomingValues : public StoreTest {
protected:
    /// The sample's data folder, with the first `from` of `file` replaced by `to`.
    static FolderImage sampleWith(const QString& file, const Bytes& from, const Bytes& to)
    {
        FolderImage image = imageOf(testFile(u"data/folder-current/DATAS"_s));
        Bytes& bytes = image.at(file);
        // Finds the first occurrence in the whole file, so `from` must be distinctive or belong to
        // the first row that has it. `to` should have the same length, or whatever follows would
        // move.
        const size_t at = bytes.find(from);
        EXPECT_NE(at, Bytes::npos);
        bytes.replace(at, from.size(), to);
        return image;
    }

    /// Both roads by which a table of the data folder comes in, each of them into the sample.
    std::vector<std::pair<const char*, std::function<void()>>> roads()
    {
        return {{"exchange import", [&] { exchange::importEmployees(store(), backup, always); }},
                {"restore", [&] { exchange::restoreData(store(), backup); }}};
    }

    /// Each road is refused with a text that has all of `parts`, and changes nothing.
    void expectRefused(const QStringList& parts)
    {
        const QString employees = store().path(tables::qirnxszk.tableFile());
        const QList<QStringList> live = dbfread(employees);
        // The image shows a change in any file of the program folder, and the rows in `live` show
        // that the table still reads the same to another reader.
        const FolderImage before = imageOf(root());
        for (const auto& [road, step] : roads()) {
            SCOPED_TRACE(road);
            const QString refusal = refusalOf(step);
            for (const QString& part : parts)
                EXPECT_THAT(refusal, HasText(part));
            EXPECT_EQ(differences(imageOf(root()), before), QStringList());
            EXPECT_EQ(dbfread(employees), live);
        }
    }

    const QString backup = outside(u"backup"_s);
};

TEST_F(IncomingValues, AValueThatNotEveryReaderReadsIsRefusedByFileRecordAndItemBeforeAnythingIsWritten)
{
    useSample();
    const Bytes born = "19680719"; // 000001's 出生年月, the first date of the table
    const struct {
        const char* what;
        QString file;
        Bytes from;
        Bytes to;
        QString where;
    } cases[] = {
        {"a four-byte character of GB18030", u"QIRNXSZK.DBF"_s, gbk::encode(u"郑州市中牟县"),
         gbk::encode(u"郑州") + "\x81\x30\x89\x38" + gbk::encode(u"市") + "  ",
         u"员工编号为【000001】的记录中【籍贯】的内容从第11个字节起不是GBK字库中的字符"_s},
        {"a lone 0x80 in a memo", u"QIRNXSZK.FPT"_s, gbk::encode(u"在第24车间"),
         "\x80 " + gbk::encode(u"第24车间"),
         u"员工编号为【000002】的记录中【个人简历】的内容从第19个字节起"_s},
        {"a thirteenth month", u"QIRNXSZK.DBF"_s, born, "20261340",
         u"员工编号为【000001】的记录中【出生年月】的内容“20261340”不是日期"_s},
        {"the 29th of February of a year that is not leap", u"QIRNXSZK.DBF"_s, born, "19000229",
         u"“19000229”不是日期"_s},
        {"a year alone", u"QIRNXSZK.DBF"_s, born, "1980    ", u"“1980”不是日期"_s},
        {"letters", u"QIRNXSZK.DBF"_s, born, "abcdefgh", u"“abcdefgh”不是日期"_s},
        {"a blank before the digits", u"QIRNXSZK.DBF"_s, born, " 1968071", u"“ 1968071”不是日期"_s},
        {"eight NULs", u"QIRNXSZK.DBF"_s, born, Bytes(8, '\0'),
         u"【出生年月】的内容含有不能显示的字符，不是日期"_s},
    };
    // The replaced values keep the length of the originals. The date 19000229 is refused because
    // 1900 is divisible by 100 but not by 400, and a year alone or a shifted date is not completed
    // or guessed.
    for (const auto& [what, file, from, to, where] : cases) {
        SCOPED_TRACE(what);
        layDown(sampleWith(file, from, to), backup);
        expectRefused({backup + u'/' + file, where, u"其他程序也无法读出"_s});
    }
}

TEST_F(IncomingValues, TheDatesOfTheTransferRegisterAndTheArchiveAreCheckedAsWell)
{
    useSample();
    // The sample has no such records of its own to damage, so one is written to each table and
    // saved. Its date is then found in the file by its eight digits.
    store::Transaction transaction(store());
    for (const auto& [id, item, day] : {std::tuple{&tables::qirnrsdl, u"首次在岗时间", QDate(2001, 2, 3)},
                                        std::tuple{&tables::qirnsqcd, u"删除时间", QDate(2002, 3, 4)}}) {
        dbf::Table& table = transaction.edit(*id);
        table.setDate(EmployeeKey(u"7", u"甲").appendTo(table), table.columnIndex(item), day);
    }
    transaction.commit();
    exchange::saveData(store(), backup);
    const FolderImage saved = imageOf(backup);

    for (const auto& [file, from, to, where] :
         {std::tuple{u"qirnrsdl.dbf"_s, "20010203", Bytes("20011301"), u"【首次在岗时间】的内容“20011301”"_s},
          std::tuple{u"qirnsqcd.dbf"_s, "20020304", Bytes("2002") + Bytes(4, '\0'),
                     u"【删除时间】的内容含有"_s}}) {
        SCOPED_TRACE(file.toStdString());
        FolderImage planted = saved;
        // The name is compared in lower case, as the save may spell it otherwise. The message is
        // expected to use the spelling found in the folder.
        const auto found =
            std::ranges::find_if(planted, [&](const auto& entry) { return entry.first.toLower() == file; });
        ASSERT_NE(found, planted.end());
        Bytes& bytes = found->second;
        // Both replacements are eight bytes long: a thirteenth month, and a year followed by four
        // NULs, which the message describes instead of showing.
        bytes.replace(bytes.find(from), 8, to);
        layDown(planted, backup);
        const FolderImage before = imageOf(root());
        EXPECT_THAT(refusalOf([&] { exchange::restoreData(store(), backup); }),
                    AllOf(HasText(backup + u'/' + found->first), HasText(u"员工编号为【7】的记录中"_s),
                          HasText(where)));
        EXPECT_EQ(differences(imageOf(root()), before), QStringList());
    }
}

TEST_F(IncomingValues, ADateOfBlanksOrZerosComesInAsAnEmptyDate)
{
    const auto bornOfFirst = [&] {
        const dbf::Table employees = onDisk(tables::qirnxszk);
        return employees.text(0, employees.columnIndex(u"出生年月"));
    };
    // Eight blanks, eight zeros, and zeros followed by blanks all stand for no date.
    for (const Bytes& empty : {Bytes(8, ' '), Bytes(8, '0'), Bytes("0000    ")}) {
        SCOPED_TRACE(empty);
        layDown(sampleWith(u"QIRNXSZK.DBF"_s, "19680719", empty), backup);
        for (const auto& [road, step] : roads()) {
            SCOPED_TRACE(road);
            // The installation is rebuilt for each road, so that the restore does not find what
            // the import has already put right.
            layDown({}, root());
            useSample();
            step();
            EXPECT_EQ(bornOfFirst(), QString());
            const QString employees = store().path(tables::qirnxszk.tableFile());
            // Row 1 is the first employee. 出生年月 is the eighth column, so its index is 7.
            EXPECT_EQ(dbfread(employees).at(1).at(7), QString());
            const Bytes stored = readFile(employees);
            // The mark takes 1 byte and the seven columns before the date take 10, 30, 2, 50, 60,
            // 60 and 60, so the date starts at byte 273 of the row. Whatever the source held,
            // eight blanks must be stored there.
            constexpr size_t bornAt = 1 + 10 + 30 + 2 + 50 + 60 + 60 + 60;
            EXPECT_EQ(stored.substr(RowsOf(stored).at(0) + bornAt, 8), Bytes(8, ' '));
        }
    }
}

TEST_F(IncomingValues, ANamePaddedWithNulsIsTheEmployeeWhoseNameItReads)
{
    // The name column is 30 bytes wide: 4 for the two characters and 26 for the padding. The
    // second form below mixes 13 NULs, 3 blanks and 10 NULs, again 26 bytes.
    const Bytes padded = gbk::encode(u"徐强") + Bytes(26, ' ');
    for (const Bytes& nuls : {Bytes(26, '\0'), Bytes(13, '\0') + Bytes(3, ' ') + Bytes(10, '\0')}) {
        layDown(sampleWith(u"QIRNXSZK.DBF"_s, padded, gbk::encode(u"徐强") + nuls), backup);
        for (const auto& [road, step] : roads()) {
            SCOPED_TRACE(road);
            layDown({}, root());
            useSample();
            step();
            const QString path = store().path(tables::qirnxszk.tableFile());
            const dbf::Table employees = onDisk(tables::qirnxszk);
            // The sample has 12 employees. Had the padded name counted as another key, the import
            // would have added a thirteenth.
            EXPECT_EQ(employees.rowCount(), 12);
            EXPECT_EQ(EmployeeKey(u"000001", u"徐强").rowsIn(employees).size(), 1u);
            EXPECT_FALSE(store::shifo_chongfu(employees));
            EXPECT_NE(readFile(path).find(padded), Bytes::npos);
            EXPECT_EQ(dbfread(path).size(), 1 + 12);
        }
    }

    // Where the employee is new, the name is stored as every reader reads it.
    layDown({}, root());
    useNewFolder();
    // The backup is still the last one planted, with NULs and blanks mixed in the padding.
    addItems(store::userItems(store::readTableOfCopy(backup, tables::qirnxszk)));
    QStringList asked;
    exchange::importEmployees(store(), backup, [&](const EmployeeKey& key) {
        asked.append(key.name());
        return true;
    });
    // With no employees here yet there is nothing to overwrite, so the question must not be asked.
    EXPECT_EQ(asked, QStringList());
    EXPECT_NE(readFile(store().path(tables::qirnxszk.tableFile())).find(padded), Bytes::npos);
}

TEST_F(IncomingValues, ARowMarkedNeitherLiveNorDeletedIsRefusedWhereverTheTableIsRead)
{
    useSample();
    for (const char mark : {'X', '\0', '\x1A'}) {
        SCOPED_TRACE(int(mark));
        FolderImage planted = imageOf(testFile(u"data/folder-current/DATAS"_s));
        Bytes& employees = planted.at(u"QIRNXSZK.DBF"_s);
        // Row 2 is the third record, as the message counts from 1. The first byte of a row should
        // be a blank for a live record or a star for a deleted one.
        employees[RowsOf(employees).at(2)] = mark;
        layDown(planted, backup);
        expectRefused({backup + u"/QIRNXSZK.DBF"_s, u"第3条记录的标记既不是空格也不是删除标记"_s});

        const QString inDataFolder = store().path(tables::qirnxszk.tableFile());
        // The same bytes are put into the data folder itself, where the start of the program must
        // refuse them. The good file is put back afterwards, or the next mark would be tried on a
        // damaged installation.
        const Bytes whole = readFile(inDataFolder);
        writeFile(inDataFolder, employees);
        EXPECT_THAT(refusedStart(), HasText(inDataFolder));
        writeFile(inDataFolder, whole);
    }
}

TEST_F(IncomingValues, ARestoreBringsNoDeletedRow)
{
    FolderImage planted = imageOf(testFile(u"data/folder-current/DATAS"_s));
    const QList<QStringList> sample = dbfread(testFile(u"data/folder-current/DATAS/QIRNXSZK.DBF"_s));
    Bytes& employees = planted.at(u"QIRNXSZK.DBF"_s);
    const RowsOf rows(employees);
    // The deleted row holds bytes that are no GBK, as a row that was deleted long ago may.
    employees[rows.at(1)] = '*';
    // The place of origin starts at byte 213 of the row, after the mark and six columns. Bytes
    // that would be refused in a live row must not stop the restore when the row is deleted.
    constexpr size_t placeAt = 1 + 10 + 30 + 2 + 50 + 60 + 60; // 籍贯
    employees.replace(rows.at(1) + placeAt, 4, "\x80\xFF\x80\xFF");
    layDown(planted, backup);
    useNewFolder();
    exchange::restoreData(store(), backup);

    const QString path = store().path(tables::qirnxszk.tableFile());
    const Bytes restored = readFile(path);
    const RowsOf kept(restored);
    EXPECT_EQ(kept.count, rows.count - 1);
    // The header, the rows that were kept and one closing byte make up the whole file, so no
    // remains of the deleted row are left behind them.
    EXPECT_EQ(restored.size(), kept.first + kept.count * kept.size + 1);
    for (quint32 row = 0; row < kept.count; ++row)
        EXPECT_EQ(restored[kept.at(int(row))], ' ');
    QList<QStringList> expected = sample;
    // Index 0 holds the column names, so the second record, the one marked as deleted, is at index
    // 2.
    expected.removeAt(2);
    EXPECT_EQ(dbfread(path), expected);
}

TEST_F(IncomingValues, AValueWiderThanItsItemHereIsCutAndTold)
{
    useNewFolder();
    addItems({dbf::Column::text(u"籍贯", 100), dbf::Column::text(u"备注", 100)});
    // 40 characters take 80 bytes and the mixed text takes 81. Both fit the 100 bytes of the
    // branch but not the 60 bytes here.
    const QString wide = QString(40, u'豫');
    const QString mixed = u"A"_s + wide;
    for (int number = 1; number <= 12; ++number)
        addEmployee(QString::number(number), u"甲", {{u"籍贯", wide}, {u"备注", mixed}});
    // 30 characters are exactly 60 bytes, so this value fits and must not be counted as cut.
    addEmployee(u"13", u"乙", {{u"籍贯", QString(30, u'短')}});
    exchange::exportData(store(), backup);

    layDown({}, root());
    useNewFolder();
    addItems({dbf::Column::text(u"籍贯", 60), dbf::Column::text(u"备注", 60)});
    const exchange::ImportSummary summary = exchange::importEmployees(store(), backup, always);
    // Twelve employees with two cut values each make 24, while the list of examples stops at 10.
    EXPECT_EQ(summary.cutCount, 24);
    ASSERT_EQ(summary.firstCut.size(), 10u);
    EXPECT_EQ(summary.firstCut[0],
              (exchange::EmployeeCut{EmployeeKey(u"1", u"甲"), u"籍贯"_s, QString(30, u'豫')}));
    // A cut does not split a character: A and 29 characters take 59 bytes, and a thirtieth would
    // need 61.
    EXPECT_EQ(summary.firstCut[1],
              (exchange::EmployeeCut{EmployeeKey(u"1", u"甲"), u"备注"_s, u"A"_s + QString(29, u'豫')}));
    // With two entries per employee, the tenth is the second one of employee 5.
    EXPECT_EQ(summary.firstCut[9].employee, EmployeeKey(u"5", u"甲"));
    const dbf::Table employees = onDisk(tables::qirnxszk);
    EXPECT_EQ(employees.text(12, employees.columnIndex(u"籍贯")), QString(30, u'短'));
    EXPECT_EQ(employees.text(0, employees.columnIndex(u"备注")), u"A"_s + QString(29, u'豫'));
}

/// A free table of these columns and rows, laid out as other programs write one.
Bytes rawTable(const std::vector<std::tuple<QString, char, int, int>>& columns,
               const std::vector<Bytes>& rows)
{
    // A row starts with its one-byte mark. While the columns are laid out, rowSize is also the
    // offset of the next column, and it ends as the full size of a row.
    size_t rowSize = 1;
    Bytes descriptors;
    for (const auto& [name, type, width, decimals] : columns) {
        Bytes descriptor(32, '\0');
        const Bytes stored = gbk::encode(name);
        descriptor.replace(0, stored.size(), stored);
        descriptor[11] = type;
        // The offset, the width and the decimals are each written as one byte, so this serves
        // narrow tables. The columns used below start at 1, 9 and 10.
        descriptor[12] = char(rowSize);
        descriptor[16] = char(width);
        descriptor[17] = char(decimals);
        descriptors += descriptor;
        rowSize += width;
    }
    // For three columns this is 32 + 96 + 1 + 263 = 392. That does not fit one byte, so the header
    // gets it as 0x88 and then 0x01.
    const size_t first = 32 + descriptors.size() + 1 + 263;
    Bytes header(32, '\0');
    header[0] = 0x30;
    header[4] = char(rows.size());
    header[8] = char(first);
    header[9] = char(first >> 8);
    header[10] = char(rowSize);
    header[11] = char(rowSize >> 8);
    header[29] = 0x7A;
    Bytes file = header + descriptors + '\x0D' + Bytes(263, '\0');
    for (const Bytes& row : rows) {
        // A row is passed complete with its mark. The rows used below have 1 + 8 + 1 + 8 = 18
        // bytes.
        EXPECT_EQ(row.size(), rowSize);
        file += row;
    }
    return file + '\x1A';
}

TEST(ReadableValues, ANumberALogicalValueOrADateAndTimeIsOneThatEveryReaderReads)
{
    // The cell of a date and time is eight bytes: the Julian day number, then the milliseconds
    // since midnight, both little-endian.
    const auto julian = [](quint32 day, quint32 milliseconds) {
        Bytes cell;
        appendLittle(cell, day);
        appendLittle(cell, milliseconds);
        return cell;
    };
    // An empty refusal means that the values are accepted. In the other cases one value is bad and
    // the message must name its item. Leading blanks are quoted and trailing ones are not, so “
    // 12a” appears without its last two. The limits are tight: 1721425 is the day before 1 January
    // of the year 1, 5373485 the day after the end of 9999, and 86400000 milliseconds are a full
    // 24 hours.
    const struct {
        const char* type;
        Bytes number; // N(8,2)
        Bytes logical;
        Bytes dateTime;
        QString refusal;
    } cases[] = {
        {"blank", Bytes(8, ' '), " ", Bytes(8, ' '), {}},
        {"ordinary", "  -12.50", "T", julian(2461000, 3600000), {}},
        {"other readers' forms", "     .5 ", "?", Bytes(8, '\0'), {}},
        {"a number of letters", "   12a  ", "F", Bytes(8, ' '), u"【金额】的内容“   12a”不是数字"_s},
        {"a number with a plus", "     +12", "n", Bytes(8, ' '), u"“     +12”不是数字"_s},
        {"a number with a comma", "    12,5", "y", Bytes(8, ' '), u"“    12,5”不是数字"_s},
        {"a number of NULs", Bytes(8, '\0'), "F", Bytes(8, ' '),
         u"【金额】的内容含有不能显示的字符，不是数字"_s},
        {"a number of stars", "********", "F", Bytes(8, ' '), u"不是数字"_s},
        {"a logical X", Bytes(8, ' '), "X", Bytes(8, ' '), u"【在职】的内容“X”不是逻辑值"_s},
        {"a logical NUL", Bytes(8, ' '), Bytes(1, '\0'), Bytes(8, ' '),
         u"【在职】的内容含有不能显示的字符"_s},
        {"a day before the year 1", Bytes(8, ' '), "T", julian(1721425, 0),
         u"【登记时间】的内容不是有效的日期时间"_s},
        {"a day after 9999", Bytes(8, ' '), "T", julian(5373485, 0), u"【登记时间】"_s},
        {"a time past midnight", Bytes(8, ' '), "T", julian(2461000, 86400000), u"【登记时间】"_s},
    };
    for (const auto& [what, number, logical, dateTime, refusal] : cases) {
        SCOPED_TRACE(what);
        const Bytes file =
            rawTable({{u"金额"_s, 'N', 8, 2}, {u"在职"_s, 'L', 1, 0}, {u"登记时间"_s, 'T', 8, 0}},
                     {Bytes(" ").append(number).append(logical).append(dateTime)});
        // The table is read without complaint even when a value is bad. The values are checked in
        // the separate step below, which can name the file and the record.
        const dbf::Table table = dbf::readTable({u"outside/money.dbf"_s, file}, {}).table;
        const store::TableId money{u"outside/money"_s};
        const QString text = refusalOf([&] { store::requireReadableValues(table, money, u"/branch"_s); });
        if (refusal.isEmpty()) {
            EXPECT_EQ(text, QString());
            continue;
        }
        // The message joins the folder passed in with the bare name of the table, so /branch
        // replaces the outside of the table's id.
        EXPECT_THAT(text, AllOf(HasText(QDir::toNativeSeparators(u"/branch/money.dbf"_s)),
                                HasText(u"第1条记录中"_s), HasText(refusal)));
    }
}

} // namespace
} // namespace tolvenar::test
