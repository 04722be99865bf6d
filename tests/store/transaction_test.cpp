/*
 * Checks that a transaction reaches the disk whole or not at all, and that stores notice what has
 * happened to the files. Most tests share saveOne, which changes one employee and adds another;
 * sweepFaults runs it, and a larger change, with a fault at each disk operation. Results are read
 * with dbfread or onDisk, so that they come from the files and not from the store's memory.
 */
#include "support/fault_sweep.h"
#include "support/faulty_disk.h"
#include "support/readers.h"
#include "support/store_fixture.h"

#include <QSignalSpy>

namespace tolvenar::test {
namespace {

using namespace store;

class Transactions : public StoreTest {
protected:
    void SetUp() override { useSample(); }

    // Static and given its store, so that it can run on the fixture's store, on one over a faulty
    // disk, or inside a sweep. It changes a text and a memo in the third row and appends a row,
    // which touches both the table and its memo file.
    static void saveOne(Store& store)
    {
        Transaction transaction(store);
        dbf::Table& employees = transaction.edit(tables::qirnxszk);
        employees.setText(2, NameColumn, u"陈萍");
        employees.setText(2, employees.columnIndex(u"备注"), u"改名\r\n一次");
        EmployeeKey(u"13", u"新人").appendTo(employees);
        transaction.commit();
    }
};

TEST_F(Transactions, PatchedRowsAreWhatAnotherReaderSees)
{
    QList<QStringList> expected = dbfread(store().path(tables::qirnxszk.tableFile()));
    // The first save may have to bring the files into our own form; the second one patches.
    addEmployee(u"12a", u"甲");
    saveOne(store());

    // Index 3 is the table's row 2, since the column names come first.
    expected[3][1] = u"陈萍"_s;
    expected[3][24] = u"改名\r\n一次"_s;
    const QList<QStringList> rows = dbfread(store().path(tables::qirnxszk.tableFile()));
    // The column names, the sample's 12 employees, 12a and the new one. The first 13 rows must
    // equal what was read before, apart from the two changed cells.
    ASSERT_EQ(rows.size(), 15);
    EXPECT_EQ(rows.first(13), expected);
    EXPECT_EQ(rows[14][1], u"新人"_s);
}

TEST_F(Transactions, SavingOneEmployeeIsAllOrNothing)
{
    addEmployee(u"12a", u"甲");
    sweepFaults(root(), saveOne);
}

TEST_F(Transactions, ChangingSeveralTablesAndFilesIsAllOrNothing)
{
    // The step removes this file, so it has to exist before the sweep takes its image of the
    // folder.
    writeFile(root() + u"/stale.txt"_s, "stale");
    sweepFaults(root(), [](Store& store) {
        // One transaction mixes all the kinds of change: edited tables with a new column, a
        // dropped table, a written file and a removed one. A fault at any point must not leave
        // some of them done and others not.
        Transaction transaction(store);
        for (const TableId& id : {tables::qirnxszk, tables::qirnsqcd}) {
            dbf::Table& table = transaction.edit(id);
            table = table.withColumns(
                withMissing(table.columns(), {itemColumn(u"一个很长的项目名称", ItemKind::Memo)}));
        }
        transaction.edit(tables::gxhshezhi).setText(0, 0, u"新单位");
        transaction.drop(tables::qirnrsdl);
        transaction.writeFile(u"zhaopian/甲_1.JPG"_s, "picture");
        transaction.removeFile(u"stale.txt"_s);
        transaction.commit();
    });
}

TEST_F(Transactions, AfterARefusalMemoryMatchesTheDiskAndWorkGoesOn)
{
    FaultyDisk disk(root(), 2);
    Store store(root(), disk, clock);
    EXPECT_THROW(saveOne(store), WriteError);
    // The edit was made in memory before the disk failed; the store must give the earlier name
    // again.
    EXPECT_EQ(store.employees().text(2, NameColumn), u"陈平"_s);
    // The same store and disk are used again, so the refusal must not have left anything behind
    // that blocks the next save.
    saveOne(store);
    EXPECT_EQ(onDisk(tables::qirnxszk).text(2, NameColumn), u"陈萍"_s);
}

TEST_F(Transactions, LongNamesThatBeginAlikeStayApartAndScreensAreTold)
{
    const QSignalSpy layoutChanged(&store(), &Store::layoutChanged);
    saveOne(store());
    // Changed values and an added row are no change of layout. The two items added below make one
    // signal together, and the employee after them makes none.
    EXPECT_EQ(layoutChanged.count(), 0);

    // Both names begin with the same five characters, which fill ten bytes in GBK, and a DBF field
    // name holds no more than ten. Cut there, the two would be the same name.
    addItems({itemColumn(u"家庭成员及住址", ItemKind::Text), itemColumn(u"家庭成员及电话", ItemKind::Text)});
    addEmployee(u"14", u"乙", {{u"家庭成员及住址", u"北京"}, {u"家庭成员及电话", u"110"}});
    EXPECT_EQ(layoutChanged.count(), 1);
    EXPECT_EQ(valuesOf(onDisk(tables::qirnxszk), u"家庭成员及住址").last(), u"北京"_s);
    EXPECT_EQ(valuesOf(onDisk(tables::qirnxszk), u"家庭成员及电话").last(), u"110"_s);
    // removeDuplicates returns how many names it took out, so 0 means that the short names in the
    // file are all different.
    EXPECT_EQ(dbfread(store().path(tables::qirnxszk.tableFile())).first().removeDuplicates(), 0);
}

TEST_F(Transactions, ATableChangedFromOutsideIsReadAgain)
{
    // Makes this store read the table before the other one changes it; otherwise the later count
    // would prove nothing.
    ASSERT_EQ(store().employees().rowCount(), 12);
    Store other(root(), files, clock);
    saveOne(other);
    EXPECT_EQ(store().employees().rowCount(), 13);
}

TEST_F(Transactions, ALinkPutInATablesPlaceSinceItWasReadIsReplacedNotWrittenThrough)
{
    ASSERT_EQ(store().employees().rowCount(), 12);
    // The same size and time, so that the store takes the table for the one it has read.
    const QString table = store().path(tables::qirnxszk.tableFile());
    const QString elsewhere = outside() + u"/QIRNXSZK.DBF"_s;
    QFile::copy(table, elsewhere);
    QFile copy(elsewhere);
    ASSERT_TRUE(copy.open(QIODevice::ReadWrite));
    // Set after the copying, because the copy would otherwise carry a time of its own and the
    // store would see a changed table.
    copy.setFileTime(QFileInfo(table).lastModified(), QFileDevice::FileModificationTime);
    copy.close();
    QFile::remove(table);
    QFile::link(elsewhere, table);
    const Bytes before = readFile(elsewhere);

    saveOne(store());
    EXPECT_EQ(readFile(elsewhere), before);
    // The save puts a real file where the link was, with the 13 employees in it, and the file that
    // the link led to keeps its bytes.
    EXPECT_FALSE(QFileInfo(table).isSymLink());
    EXPECT_EQ(dbfread(table).size(), 1 + 13);
}

} // namespace
} // namespace tolvenar::test
