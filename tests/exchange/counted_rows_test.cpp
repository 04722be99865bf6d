/*
 * Damages the row count in table headers and checks how start-up, restore and import respond. A
 * count that disagrees with the rows has to be refused with the file named and the program folder
 * unchanged, while a missing end mark alone is accepted. Tables are altered as raw bytes by
 * recount, and results are read back with dbfread and compared with the sample.
 */
#include "core/little_endian.h"
#include "exchange/branch_import.h"
#include "exchange/outside_folders.h"
#include "exchange/restore.h"
#include "store/installation.h"
#include "store/table_files.h"
#include "support/locations.h"
#include "support/readers.h"
#include "support/store_fixture.h"

namespace tolvenar::test {
namespace {

namespace tables = store::tables;

/// Changes the number of rows that a table's header counts, and takes away the end mark if so asked.
void recount(Bytes& file, qint64 change, bool withEndMark = true)
{
    // The count is four bytes at offset 4, lowest byte first. Only the header changes and the rows
    // stay: 12 with a change of -12 is written as 0 over twelve rows.
    const quint32 count = readLittle<quint32>(file, 4) + change;
    file.replace(4, 4, Bytes{char(count), char(count >> 8), char(count >> 16), char(count >> 24)});
    if (!withEndMark)
        file.pop_back();
}

class CountedRows : public StoreTest {
protected:
    /// Whether `step` refused, naming `file`, and left the program folder as it was; or else left an
    /// employee table that another reader finds whole.
    void expectRefusedOrWhole(const std::function<void()>& step, const QString& file, bool whole)
    {
        // Taken before the step runs, so that a refusal after a partial write shows up as a
        // difference.
        const FolderImage before = imageOf(root());
        if (!whole) {
            EXPECT_THAT(refusalOf(step).toLower(), HasText(file.toLower()));
            EXPECT_EQ(differences(imageOf(root()), before), QStringList());
            return;
        }
        step();
        // The first entry is not an employee, so it is dropped on both sides.
        EXPECT_EQ(dbfread(store().path(tables::qirnxszk.tableFile())).sliced(1), everyone.sliced(1));
    }

    const QList<QStringList> everyone = dbfread(testFile(u"data/folder-current/DATAS/QIRNXSZK.DBF"_s));
    const QString backup = outside(u"backup"_s);
};

TEST_F(CountedRows, AnEmployeeTableThatCountsTooFewOrTooManyRowsIsRefusedWhereverItIsRead)
{
    // The changes below rely on twelve employees: -12 has to come out at exactly none counted.
    ASSERT_EQ(everyone.size(), 1 + 12);
    const struct {
        const char* what;
        qint64 change;
        bool withEndMark;
    } counts[] = {
        {"none counted", -12, true}, {"one short", -1, true}, {"ten short", -10, true},
        {"one too many", 1, true},   {"exact", 0, true},      {"exact, without the end mark", 0, false},
    };
    for (const auto& [what, change, withEndMark] : counts) {
        SCOPED_TRACE(what);
        // A fresh image for each round, so that the changes do not add up.
        FolderImage sample = imageOf(testFile(u"data/folder-current/DATAS"_s));
        recount(sample.at(u"QIRNXSZK.DBF"_s), change, withEndMark);
        // Only the count decides. The last case lacks its end mark and must still be read whole.
        const bool whole = change == 0;

        layDown({}, root());
        layDown(sample, root() + u"/DATAS"_s);
        expectRefusedOrWhole([&] { store::prepareDataFolder(store()); }, root() + u"/DATAS/QIRNXSZK.DBF"_s,
                             whole);

        // The same damaged table now lies in the backup, and the program folder is a new one.
        layDown(sample, backup);
        layDown({}, root());
        useNewFolder();
        expectRefusedOrWhole([&] { exchange::restoreData(store(), backup); }, backup + u"/QIRNXSZK.DBF"_s,
                             whole);

        layDown({}, root());
        useNewFolder();
        // An import fills only items that exist here under the same name and type, so the sample's
        // own items are added first. Otherwise the rows could not equal the sample's.
        addItems(store::userItems(
            store::readTableOfCopy(testFile(u"data/folder-current/DATAS"_s), tables::qirnxszk)));
        expectRefusedOrWhole([&] { exchange::importEmployees(store(), backup, {}); },
                             backup + u"/QIRNXSZK.DBF"_s, whole);
    }
}

TEST_F(CountedRows, EveryTableOfTheDataFolderOrABackupIsRefusedWhenItCountsARowTooFew)
{
    useSample();
    store::Transaction transaction(store());
    // Gives both tables a row to lose. Taking one from a count of zero would wrap round to
    // 4294967295, which is too many rows and not one too few.
    for (const store::TableId& id : {tables::qirnrsdl, tables::qirnsqcd})
        store::EmployeeKey(u"1", u"甲").appendTo(transaction.edit(id));
    transaction.commit();
    exchange::exportData(store(), backup);
    const FolderImage saved = imageOf(root());

    for (const QString& name : {u"qirnxszk.dbf"_s, u"qirnbase.dbc"_s, u"gxhshezhi.dbf"_s, u"qirnrsdl.dbf"_s,
                                u"qirnsqcd.dbf"_s, u"sfzhmgsd.dbf"_s}) {
        SCOPED_TRACE(name.toStdString());
        const QString inBackup = resolvePath(backup, name);
        const Bytes whole = readFile(inBackup);
        Bytes oneShort = whole;
        recount(oneShort, -1);
        writeFile(inBackup, oneShort);
        EXPECT_THAT(refusalOf([&] { exchange::restoreData(store(), backup); }), HasText(inBackup));
        EXPECT_EQ(differences(imageOf(root()), saved), QStringList());
        // Mended before the next round, so that one damaged file at a time can be the cause of a
        // refusal.
        writeFile(inBackup, whole);

        if (name == u"sfzhmgsd.dbf")
            continue; // made again at start-up
        const QString inDataFolder = store().path(u"datas/"_s + name);
        writeFile(inDataFolder, oneShort);
        EXPECT_THAT(refusedStart(), HasText(inDataFolder));
        writeFile(inDataFolder, whole);
    }
}

TEST_F(CountedRows, ARestoreCopiesOfATableOnlyTheRowsThatItCounts)
{
    FolderImage sample = imageOf(testFile(u"data/folder-current/DATAS"_s));
    const Bytes whole = sample.at(u"QIRNXSZK.DBF"_s);
    Bytes& table = sample.at(u"QIRNXSZK.DBF"_s);
    // What a writer leaves when it stops half-way through a row, which readers that go by the file's size
    // take for one more employee.
    table.pop_back();
    // Adds 500 bytes from the start of the first row, whose offset the header holds at byte 8, and
    // then a new end mark. The header still counts twelve, so the restored file must equal the
    // untouched one byte for byte.
    table += table.substr(readLittle<quint16>(table, 8), 500) + '\x1A';
    layDown(sample, backup);
    useNewFolder();
    exchange::restoreData(store(), backup);
    EXPECT_TRUE(readFile(store().path(tables::qirnxszk.tableFile())) == whole);
    EXPECT_EQ(dbfread(store().path(tables::qirnxszk.tableFile())), everyone);
}

} // namespace
} // namespace tolvenar::test
