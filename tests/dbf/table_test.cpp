/*
 * Tests tables in memory, the images written from them and the reader that takes them back. Images
 * are joined into plain bytes, then read by dbfread or by our own reader, sometimes after being
 * damaged on purpose. Text columns have a fixed width in GBK bytes while memos live in a second
 * file, so many cases check both kinds. The damage cases separate what must be refused from stray
 * bytes that do no harm.
 */
#include "core/gbk.h"
#include "dbf/queries.h"
#include "dbf/table_reader.h"
#include "dbf/table_writer.h"
#include "support/locations.h"
#include "support/readers.h"
#include "support/store_fixture.h"

#include <random>

namespace tolvenar::test {
namespace {

using dbf::Column;
using dbf::Table;

Bytes joined(const file_change::Write& image)
{
    // The file is the head followed by the pieces in their order.
    Bytes bytes = image.head;
    for (const BytesView piece : image.rest)
        bytes += piece;
    return bytes;
}

Table read(Bytes table, Bytes memos)
{
    // The reader gets the memo file through a function that it calls, not as a ready argument.
    return dbf::readTable({u"t.dbf"_s, std::move(table)},
                          [&] {
                              return dbf::FileImage{u"t.fpt"_s, memos};
                          })
        .table;
}

Table namesAndNotes(const QStringList& names)
{
    // Seven bytes hold three two-byte characters and one blank, so a cut or a padding error shows.
    Table table({Column::text(u"姓名", 7), Column::memo(u"备注")});
    for (const QString& name : names) {
        const int row = table.appendRow();
        table.setText(row, 0, name);
        table.setText(row, 1, name + u"的备注"_s);
    }
    return table;
}

TEST(Table, DbfreadReadsEveryTypeOfColumn)
{
    Table table({Column::text(u"姓名", 7), Column::date(u"生日"), Column::memo(u"简历"),
                 Column::number(u"人数", 6), Column::logical(u"在职"), Column::dateTime(u"登记"),
                 Column::integer(u"id")});
    const QString memo = u"第一行\r\n"_s + QString(200, u'堃');
    table.appendRow();
    table.setText(0, 0, u"欧阳小明");
    table.setDate(0, 1, {1980, 5, 12});
    table.setText(0, 2, memo);
    table.setInteger(0, 3, -42);
    table.setLogical(0, 4, true);
    table.setDateTime(0, 5, {{2026, 3, 18}, {9, 5, 7}});
    table.setInteger(0, 6, 70000);
    table.appendRow();
    // Seven digits do not fit a width of six, and a number is refused where a text would be cut.
    EXPECT_THROW(table.setInteger(0, 3, 1'000'000), Refusal);

    const QTemporaryDir folder;
    writeFile(folder.filePath(u"t.dbf"_s), joined(dbf::tableImage(table, {{2026, 3, 18}})));
    writeFile(folder.filePath(u"t.fpt"_s), joined(dbf::memoImage(table)));
    const QList<QStringList> rows = dbfread(folder.filePath(u"t.dbf"_s));
    // The header line and two rows.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].join(u'|'), u"姓名|生日|简历|人数|在职|登记|ID"_s);
    // 欧阳小明 needs eight bytes, so the column of seven keeps three characters.
    EXPECT_EQ(rows[1].join(u'|'), u"欧阳小|1980-05-12|%1|-42|True|2026-03-18 09:05:07|70000"_s.arg(memo));
    EXPECT_EQ(rows[2].first(4).join(u'|'), u"|||"_s);
}

TEST(Table, ACopyIsASnapshot)
{
    QStringList names;
    for (int number = 0; number < 300; ++number)
        names.append(QString::number(number));
    Table table = namesAndNotes(names);
    // From here on, changes on either side must stay invisible to the other, in fixed cells as
    // well as in memos.
    Table copy = table;

    table.setText(200, 0, u"改");
    table.setText(200, 1, u"原表");
    copy.setText(100, 1, u"副本");
    // Removing row 0 moves the rows after it up by one, so the former row 200 is read at 199
    // below.
    table.removeRows({0, 299});
    table.appendRow();

    EXPECT_EQ(valuesOf(copy, u"姓名"), names);
    EXPECT_EQ(copy.text(200, 1), u"200的备注"_s);
    EXPECT_EQ(copy.text(100, 1), u"副本"_s);
    EXPECT_EQ(table.text(199, 1), u"原表"_s);
    EXPECT_EQ(table.text(99, 1), u"100的备注"_s);
}

TEST(Table, BytesThatFormNoCharacterSurviveASave)
{
    Table table = namesAndNotes({u"甲"_s});
    table.setBytes(0, 0, "a\xFF");
    // Writing back the text just read must not replace the unreadable byte with the encoding of
    // U+FFFD.
    table.setText(0, 0, table.text(0, 0));
    EXPECT_EQ(table.bytes(0, 0), "a\xFF");
}

TEST(Table, NulsAtTheEndOfATextArePaddingAsBlanksAre)
{
    Table table = namesAndNotes({u"甲"_s});
    // The length is given because the literal contains NULs and would otherwise end at the first.
    table.setBytes(0, 0, Bytes("\xD0\xEC\0 \0", 5));
    // Two bytes of text and five blanks fill the width of seven.
    EXPECT_EQ(table.cell(0, 0), "\xD0\xEC     ");
    table.setText(0, 0, u"乙\0\0"_s);
    EXPECT_EQ(table.bytes(0, 0), gbk::encode(u"乙"));
    table.setBytes(0, 1, Bytes("x\0", 2));
    // A memo has its own length and needs no padding, so its NUL is content and stays.
    EXPECT_EQ(table.bytes(0, 1), Bytes("x\0", 2));
}

TEST(Table, ACharacterOutsideGbkIsRefusedByItsColumnAndChangesNothing)
{
    Table table = namesAndNotes({u"甲"_s});
    for (const int column : {0, 1}) {
        // This is a copy, so it still holds the old bytes after the attempt.
        const Bytes before(table.bytes(0, column));
        try {
            table.setText(0, column, u"乙𠮷"_s);
            ADD_FAILURE() << column;
        } catch (const Refusal& refusal) {
            EXPECT_THAT(
                refusal.notice().text.toStdString(),
                testing::StartsWith(
                    u"对不起，【%1】中的字符【𠮷】(U+20BB7)"_s.arg(table.column(column).name).toStdString()));
        }
        EXPECT_EQ(table.bytes(0, column), before);
    }
}

TEST(Table, NewColumnsTakeTheirValuesByName)
{
    const Table table =
        namesAndNotes({u"张三"_s, u"李四"_s})
            .withColumns({Column::memo(u"备注"), Column::date(u"生日"), Column::text(u"姓名", 3)});
    EXPECT_EQ(valuesOf(table, u"备注").join(u'|'), u"张三的备注|李四的备注"_s);
    EXPECT_EQ(valuesOf(table, u"姓名").join(u'|'), u"张|李"_s);
    EXPECT_EQ(valuesOf(table, u"生日").join(u'|'), u"|"_s);
}

TEST(Table, ValuesAreOrderedByTheirGbkBytes)
{
    const Table table = namesAndNotes({u"张"_s, u"安"_s, u""_s, u"z"_s, u"张"_s, u"李"_s});
    // Equal values appear once and the empty one is left out. The letter z sorts before the
    // Chinese characters because its byte is smaller.
    EXPECT_EQ(dbf::distinctValues(table, 0).join(u'|'), u"z|安|李|张"_s);
    dbf::Rows rows = dbf::allRows(table);
    dbf::sortRows(rows, table, 0, Qt::DescendingOrder);
    // Rows 0 and 4 are equal and keep their order even when sorting downwards. The empty value
    // comes last.
    EXPECT_EQ(rows, (dbf::Rows{0, 4, 5, 1, 3, 2}));
}

TEST(TableReader, DamageIsReportedOrHarmless)
{
    const Bytes table = readFile(testFile(u"data/folder-old/DATAS/QIRNXSZK.DBF"_s));
    const Bytes memos = readFile(testFile(u"data/folder-old/DATAS/QIRNXSZK.FPT"_s));
    EXPECT_THAT(refusalOf([&] { read(table.substr(0, table.size() - 20), memos); }), HasText(u"t.dbf"_s));
    EXPECT_THAT(refusalOf([&] { read(table, memos.substr(0, 600)); }), HasText(u"t.fpt"_s));

    std::minstd_rand random; // unseeded: a failure must repeat
    for (int round = 0; round < 3000; ++round) {
        Bytes files[] = {table, memos};
        for (int hit = 0; hit < 3; ++hit)
            files[random() % 2][random() % (hit == 0 ? 32 : 900)] = char(random());
        // Refusing and reading are both acceptable, so the result is ignored. The test is for
        // crashes and other exceptions, and reading all values also follows the damaged memo
        // references.
        refusalOf([&] {
            const Table damaged = read(files[0], files[1]);
            for (const Column& column : damaged.columns())
                valuesOf(damaged, column.name);
        });
    }
}

TEST(TableReader, RowsBeyondTheCountAreRefusedAndStrayBytesAreNot)
{
    const Table table = namesAndNotes({u"甲"_s, u"乙"_s, u"丙"_s, u"丁"_s, u"戊"_s, u"己"_s, u"庚"_s, u"辛"_s,
                                       u"壬"_s, u"癸"_s, u"子"_s, u"丑"_s});
    const Bytes whole = joined(dbf::tableImage(table, {}));
    const Bytes memos = joined(dbf::memoImage(table));
    const size_t rowSize = table.rowPages().rowSize();
    // Counted back from the end: the end mark is one byte, and the twelve rows stand before it.
    const size_t firstRow = whole.size() - 1 - 12 * rowSize;
    const Bytes end(1, '\x1A');

    /// The file with this count in its header, this many bytes of the twelve rows, and then `tail`.
    const auto file = [&](quint32 count, size_t rowBytes, const Bytes& tail) {
        Bytes bytes = whole.substr(0, firstRow + rowBytes) + tail;
        // The count is stored in bytes 4 to 7, lowest byte first.
        bytes.replace(4, 4, Bytes{char(count), char(count >> 8), char(count >> 16), char(count >> 24)});
        return bytes;
    };
    const auto rows = [&](int count) { return count * rowSize; };
    // What decides is whether a whole row follows the counted ones. With 11 counted, a complete
    // twelfth is refused, even when marked as deleted with an asterisk. One cut by a byte is
    // ignored, although with the end mark the file is as long as twelve full rows. Bytes after the
    // end mark are ignored as well.
    const struct {
        const char* what;
        Bytes file;
        int readRows; ///< -1 when refused
    } cases[] = {
        {"exact", whole, 12},
        {"exact, without the end mark", file(12, rows(12), {}), 12},
        {"exact, a row's worth of bytes past the end mark", file(12, rows(12), end + Bytes(rowSize, ' ')),
         12},
        {"one short, and the last row cut short", file(11, rows(12) - 1, end), 11},
        {"one short, the last row cut before its end mark", file(11, rows(12) - 1, {}), 11},
        {"none counted", file(0, rows(12), end), -1},
        {"one short", file(11, rows(12), end), -1},
        {"one short, without the end mark", file(11, rows(12), {}), -1},
        {"ten short", file(2, rows(12), end), -1},
        {"one short, a deleted row", file(11, rows(11), '*' + whole.substr(firstRow + rows(11) + 1)), -1},
        {"one too many", file(13, rows(12), end), -1},
    };
    for (const auto& [what, bytes, readRows] : cases) {
        if (readRows < 0) {
            EXPECT_THAT(refusalOf([&] { read(bytes, memos); }), HasText(u"t.dbf"_s)) << what;
        } else {
            const Table found = read(bytes, memos);
            // The rows accepted must be the first ones, unchanged, and not merely the right
            // number.
            EXPECT_EQ(valuesOf(found, u"姓名"), valuesOf(table, u"姓名").first(readRows)) << what;
        }
    }
}

} // namespace
} // namespace tolvenar::test
