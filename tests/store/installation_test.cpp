/*
 * Takes data folders in many states through prepareDataFolder: empty, current, in the old layout,
 * damaged, or with links in them. What comes out is read back with onDisk or with dbfread, a
 * reader separate from the store's own code. Folder images show whether a start changed anything
 * it should have left alone, and sweepFaults repeats the migrations with a fault at each disk
 * operation.
 */
#include "store/installation.h"
#include "store/upgrades.h"
#include "support/fault_sweep.h"
#include "support/planted.h"
#include "support/readers.h"
#include "support/store_fixture.h"

namespace tolvenar::test {
namespace {

using namespace store;
using Installation = StoreTest;

TEST_F(Installation, AnEmptyFolderGetsEveryTable)
{
    useNewFolder();
    // Counted on the row of column names, which dbfread returns first.
    const std::pair<TableId, int> columnCounts[] = {
        {tables::qirnxszk, 5}, {tables::qirn_llzk, 5}, {tables::yg_dgdyzk, 5}, {tables::qirnrsdl, 23},
        {tables::qirnsqcd, 6}, {tables::gxhshezhi, 7}, {tables::zhaopian, 1}};
    for (const auto& [id, count] : columnCounts)
        EXPECT_EQ(dbfread(store().path(id.tableFile())).first().size(), count) << id.path;
    const QList<QStringList> regions = dbfread(store().path(tables::sfzhmgsd.tableFile()));
    EXPECT_EQ(regions.size(), 1 + 6771);
    EXPECT_TRUE(regions.contains({u"410122"_s, u"河南省郑州市中牟县"_s}));
}

TEST_F(Installation, TheSampleOpensWithEveryValueAndASecondStartChangesNothing)
{
    copySample(u"folder-current"_s);
    // Read before the start, so the values expected below come from the untouched sample and
    // through another reader.
    const QList<QStringList> rows = dbfread(store().path(tables::qirnxszk.tableFile()));
    prepareDataFolder(store());

    const dbf::Table employees = onDisk(tables::qirnxszk);
    ASSERT_EQ(employees.rowCount(), 12);
    for (int row = 0; row < employees.rowCount(); ++row) {
        for (int column = 0; column < employees.columnCount(); ++column) {
            const bool isDate = employees.column(column).type == dbf::Type::Date;
            // A date column is compared in the ISO form in which the other reader's rows give it.
            // The rows there are one ahead, because row 0 holds the column names.
            EXPECT_EQ(isDate ? employees.date(row, column).toString(Qt::ISODate)
                             : employees.text(row, column),
                      rows[row + 1][column]);
        }
    }
    // The first table has 23 fixed columns and the employee table 5; after those, both must go on
    // with the same names in the same order.
    EXPECT_EQ(columnNames(onDisk(tables::qirnrsdl)).sliced(23), columnNames(employees).sliced(5));
    EXPECT_EQ(columnNames(onDisk(tables::qirnsqcd)).at(23), u"家庭成员及主要社会关系"_s);

    const FolderImage prepared = imageOf(root());
    // The second start falls on another day, so a file that is rewritten merely because the date
    // has changed would show up too.
    clock.time = clock.time.addDays(1);
    prepareDataFolder(store());
    EXPECT_EQ(differences(imageOf(root()), prepared), QStringList());
}

TEST_F(Installation, TheOldLayoutMigratesWithEveryValue)
{
    copySample(u"folder-old"_s);
    // Kept by value, so that the old contents are still there to compare with after the migration.
    const dbf::Table old = store().employees();
    // The sweep works on a copy of the folder. The program folder is still in the old layout
    // afterwards, and the next line migrates it.
    sweepFaults(root(), [](Store& store) { prepareDataFolder(store); });
    prepareDataFolder(store());

    const dbf::Table employees = onDisk(tables::qirnxszk);
    EXPECT_EQ(columnNames(employees).join(u' '),
              u"员工编号 姓名 性别 民族 员工类别 学历 个人简历 家庭成员及主要社会关系 出生年月 工作时间"_s);
    // The first eight columns must keep their values as they are; the last two are checked below
    // in the form with full stops, such as 1992.07.17.
    for (const QString& name : columnNames(employees).first(8))
        EXPECT_EQ(valuesOf(employees, name), valuesOf(old, name)) << name;
    EXPECT_EQ(valuesOf(employees, u"出生年月").first(), u"1992.07.17"_s);
    EXPECT_EQ(valuesOf(employees, u"工作时间").last(), u"2014.11.29"_s);
    EXPECT_EQ(onDisk(tables::qirn_llzk).columns(), employees.columns());
    EXPECT_EQ(onDisk(tables::gxhshezhi).rowCount(), 3);
    EXPECT_FALSE(settings().sfyyyclb_1());
}

TEST_F(Installation, TextDatesAreConvertedInTheArchiveToo)
{
    useNewFolder();
    addItems({itemColumn(u"阳历生日", ItemKind::Text)});
    addEmployee(u"1", u"甲", {{u"阳历生日", u"1980-5-12"}});
    // This text is no date and ends as an empty value, which is why the joined result below closes
    // with a bare bar.
    addEmployee(u"2", u"乙", {{u"阳历生日", u"不详"}});
    Transaction transaction(store());
    dbf::Table& archive = transaction.edit(tables::qirnsqcd);
    // A new archive has 6 columns, so index 6 is the item added above. The value is written
    // straight into the archive, in a third way of writing a date.
    archive.setText(archive.appendRow(), 6, u"1975年01月02日");
    transaction.commit();

    sweepFaults(root(), [](Store& store) { prepareDataFolder(store); });
    prepareDataFolder(store());
    // The column is looked up as 出生年月, although it was added as 阳历生日: the start renames it as well
    // as converting 1980-5-12 to 1980.05.12.
    EXPECT_EQ(valuesOf(onDisk(tables::qirnxszk), u"出生年月").join(u'|'), u"1980.05.12|"_s);
    EXPECT_EQ(valuesOf(onDisk(tables::qirnsqcd), u"出生年月").join(u'|'), u"1975.01.02"_s);
}

TEST_F(Installation, DamageStopsTheStartAndNamesTheFile)
{
    using Damage = std::function<void(Bytes&)>;
    // Where there is no damage function the file is taken away, and the refusal names it in lower
    // case; a file that is present is named as it is spelt on disk. In a DBF file the row count is
    // at offset 4, low byte first, so FF FF FF 7F claims 2147483647 rows. Field descriptors of 32
    // bytes follow a header of 32, so 32 * 7 is where the seventh field's name begins.
    const std::tuple<QString, Damage, QString> cases[] = {
        {u"QIRNXSZK.DBF"_s, nullptr, u"qirnxszk.dbf"_s},
        {u"QIRNXSZK.DBF"_s, [](Bytes& file) { file.resize(5000); }, u"QIRNXSZK.DBF"_s},
        {u"QIRNXSZK.DBF"_s, [](Bytes& file) { file.replace(4, 4, "\xFF\xFF\xFF\x7F"); }, u"QIRNXSZK.DBF"_s},
        {u"QIRNXSZK.FPT"_s, [](Bytes& file) { file.resize(1024); }, u"QIRNXSZK.FPT"_s},
        {u"QIRNXSZK.DBF"_s, [](Bytes& file) { file.replace(32 * 7, 2, "XX"); }, u"QIRNXSZK.DBF"_s},
        {u"qirnbase.DBC"_s, nullptr, u"qirnbase.dbc"_s},
        {u"qirnbase.DBC"_s, [](Bytes& file) { file.resize(100); }, u"qirnbase.DBC"_s},
        {u"GXHSHEZHI.DBF"_s, [](Bytes& file) { file[4] = 0; }, u"GXHSHEZHI.DBF"_s},
    };
    for (const auto& [name, damage, named] : cases) {
        SCOPED_TRACE(name);
        copySample(u"folder-current"_s);
        // The damage is done to the image in memory, and laying that down again puts the damaged
        // folder in place of the sample.
        FolderImage image = imageOf(root());
        if (damage)
            damage(image.at(u"DATAS/"_s + name));
        else
            image.erase(u"DATAS/"_s + name);
        layDown(image, root());
        EXPECT_THAT(refusedStart(), HasText(named));
    }
}

TEST_F(Installation, ALinkAtATablesNameStopsTheStartByNameAndNothingIsWrittenThroughIt)
{
    const QString victims = outside(u"victims"_s);
    for (const TableId* id : tables::inDataFolder) {
        for (const QString& file : {id->tableFile(), id->memoFile(), id->indexFile()}) {
            for (const Plant what : {Plant::LinkToFile, Plant::LinkToNothing}) {
                SCOPED_TRACE(file + u' ' + QString::fromLatin1(nameOf(what)));
                // Laying down an empty image clears the folder, so the link of the round before
                // cannot get in the way of the sample.
                layDown({}, root());
                copySample(u"folder-current"_s);
                // A table of ours is the file that a link there would lead to.
                const QString path = resolvePath(root(), file);
                if (QFileInfo::exists(path))
                    QFile::rename(path, victims + u"/file"_s);
                plant(path, what, victims);
                // Taken once the table has moved here and the link stands, so that the refused
                // start is the one thing that could make a difference.
                const FolderImage outsideBefore = imageOf(victims);
                EXPECT_THAT(refusedStart(),
                            testing::AllOf(HasText(u"【%1】无法使用"_s.arg(path)), HasText(u"链接"_s)));
                EXPECT_EQ(differences(imageOf(victims), outsideBefore), QStringList());
                // QFile::rename does not overwrite, so a file left here would keep the next round
                // from moving its table.
                QFile::remove(victims + u"/file"_s);
            }
        }
    }
}

TEST_F(Installation, AProgramFolderOrDataFolderThatIsALinkKeepsWorking)
{
    // The empty name stands for the program folder itself, which is moved away and linked as a
    // whole in the second round.
    for (const QString& moved : {dataFolder, QString()}) {
        SCOPED_TRACE(moved);
        layDown({}, root());
        copySample(u"folder-current"_s);
        const QString elsewhere = outside(u"elsewhere"_s) + u"/moved"_s;
        // The renaming below needs this name to be free.
        QDir(elsewhere).removeRecursively();
        const QString link = moved.isEmpty() ? root() : resolvePath(root(), moved);
        QDir().rename(link, elsewhere);
        QFile::link(elsewhere, link);

        // A store of its own, opened once the link is in place, so that nothing read earlier
        // through the fixture's store plays a part.
        Store store(root(), files, clock);
        prepareDataFolder(store);
        Transaction transaction(store);
        dbf::Table& employees = transaction.edit(tables::qirnxszk);
        employees.setText(0, 1, u"改名"_s);
        transaction.commit();
        // Saving must go through the link to the folder behind it, and must not put a real folder
        // in the link's place.
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        // With the whole program folder moved, the table is one level deeper, under datas. Row 1
        // is the first employee, after the column names, and column 1 the name.
        EXPECT_EQ(
            dbfread(resolvePath(elsewhere, moved.isEmpty() ? u"datas/qirnxszk.dbf"_s : u"qirnxszk.dbf"_s))
                .at(1)
                .at(1),
            u"改名"_s);
        // The link has to go first; then the real folder can take its old name again for the next
        // round.
        QFile::remove(link);
        QDir().rename(elsewhere, link);
    }
}

TEST_F(Installation, DerivedTablesAreMadeAgainAndLeftoversGo)
{
    useSample();
    const TableId derived[] = {tables::qirn_llzk, tables::yg_dgdyzk, tables::zhaopian, tables::sfzhmgsd};
    Transaction transaction(store());
    transaction.put(tables::ygqt_dyzk, dbf::Table(fixedColumns()));
    transaction.commit();
    // Deleted behind the store's back, after the commit, so the tables are still known but their
    // files are gone.
    for (const TableId& id : derived)
        files.remove(store().path(id.tableFile()));
    const QStringList strays{u"DATAS/old.BAK"_s, u"DATAS/old.tbk"_s, u"qirn_llzk.dbf"_s};
    for (const QString& stray : strays)
        writeFile(store().path(stray), "x");

    prepareDataFolder(store());
    tidyAtExit(store());
    for (const TableId& id : derived)
        EXPECT_NO_THROW(onDisk(id)) << id.path;
    // The dropped table must vanish from the container's list as well as from the folder; its file
    // is among those checked below.
    EXPECT_FALSE(store().container().lists(u"ygqt_dyzk"_s));
    for (const QString& stray : strays + QStringList{u"ygqt_dyzk.dbf"_s})
        EXPECT_FALSE(QFile::exists(store().path(stray))) << stray;
}

} // namespace
} // namespace tolvenar::test
