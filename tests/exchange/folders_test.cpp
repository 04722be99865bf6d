/*
 * Checks saving, exporting, importing and restoring between an installation's folder, root(), and
 * a folder outside it, backup. A typical test fills the installation, copies it out, empties or
 * alters root(), copies back and compares table contents or whole folder images. Refusals are
 * judged by their text and by an image of root() taken before the step. Some tests give the store
 * a disk that fails at a chosen point, so that a half-done copy can be examined. A second
 * installation needs its items before an import, because values are matched to the items that
 * exist there.
 */
#include "exchange/branch_import.h"
#include "exchange/outside_folders.h"
#include "exchange/restore.h"
#include "store/installation.h"
#include "store/table_files.h"
#include "support/fault_sweep.h"
#include "support/faulty_disk.h"
#include "support/locations.h"
#include "support/readers.h"
#include "support/store_fixture.h"

#include <QDir>

namespace tolvenar::test {
namespace {

using namespace exchange;
namespace tables = store::tables;
using dbf::Column;
using testing::AllOf;

// The first list holds the column names, and one list of values per column follows in table order.
// Comparing two results thus shows a renamed, moved or lost column as well as a changed value, and
// first() of a result gives the names.
QList<QStringList> contentOf(const dbf::Table& table)
{
    QList<QStringList> columns{columnNames(table)};
    for (const Column& column : table.columns())
        columns.append(valuesOf(table, column.name));
    return columns;
}

// Agrees to overwrite whichever employee the import asks about, for tests in which the question
// itself does not matter.
bool always(const store::EmployeeKey&)
{
    return true;
}

class Folders : public StoreTest {
protected:
    /// A copy of a sample data folder that a test may damage.
    QString sampleBackup(const QString& sample = u"folder-current"_s)
    {
        layDown(imageOf(testFile(u"data/%1/DATAS"_s.arg(sample))), backup);
        return backup;
    }

    void cutInHalf(const QString& name)
    {
        // The half is an integer division, so a file of 101 bytes keeps its first 50. The headers
        // at the front survive while the data they announce is gone.
        const Bytes content = readFile(resolvePath(backup, name));
        writeFile(resolvePath(backup, name), content.substr(0, content.size() / 2));
    }

    /// What is refused must leave the program folder as it was.
    template <typename Step>
    QString refusalChangingNothing(Step step)
    {
        // The image has to be taken before the step runs. A step that goes through gives an empty
        // text, so a caller that expects a message fails even if no file was changed. Changes in
        // the backup folder are not looked at here.
        const FolderImage before = imageOf(root());
        const QString text = refusalOf(step);
        EXPECT_EQ(differences(imageOf(root()), before), QStringList());
        return text;
    }

    const QString backup = outside(u"backup"_s);
};

// The older export and the clerk's note are put into the target first, to show that an export
// replaces its own files and leaves a stranger's alone.
TEST_F(Folders, AnExportCarriesEmployeesAndPhotosToAnotherInstallation)
{
    useSample();
    writeFile(store().path(u"zhaopian/张三_000001.jpg"_s), "photo");
    writeFile(store().path(u"datas/old.BAK"_s), "copy");
    writeFile(backup + u"/qirnxszk.dbf"_s, "an older export, spelled otherwise");
    writeFile(backup + u"/notes.txt"_s, "the clerk's");
    const dbf::Table sent = store().employees();
    exportData(store(), backup);

    EXPECT_FALSE(QFileInfo::exists(store().path(u"datas/old.bak"_s)));
    // The one file more than in the data folder is notes.txt. Had the older qirnxszk.dbf been left
    // beside a new one of another spelling, the count would be higher by one.
    EXPECT_EQ(filesIn(backup).size(), filesIn(store().path(store::dataFolder)).size() + 1);
    EXPECT_EQ(readFile(backup + u"/notes.txt"_s), "the clerk's");
    // The rows that dbfread returns start with the column names, hence the 1 added to the row
    // count.
    EXPECT_EQ(dbfread(backup + u"/qirnxszk.dbf"_s).size(), 1 + sent.rowCount());

    // Emptying root() and starting a new folder turns the same fixture into the second
    // installation. The table in `sent` was read before, so it is still there to compare with.
    layDown({}, root());
    useNewFolder();
    addItems(store::userItems(sent));
    const FolderImage source = imageOf(backup);
    // The new installation has no employees yet, so no record can clash and the question may be
    // left empty.
    EXPECT_EQ(importEmployees(store(), backup, {}).added, sent.rowCount());
    importPhotos(store(), backup + u"/Zhaopian"_s, {});
    EXPECT_EQ(contentOf(onDisk(tables::qirnxszk)), contentOf(sent));
    EXPECT_EQ(readFile(store().path(u"zhaopian/张三_000001.jpg"_s)), "photo");
    EXPECT_TRUE(imageOf(backup) == source);
}

// The number and the name together make the key, and the number is compared as text: 01 甲 is
// another person than 1 甲. An item is taken over only if it has the same name and the same kind on
// both sides.
TEST_F(Folders, AnImportMatchesEmployeesByKeyAndValuesByNameAndKind)
{
    useNewFolder();
    addItems(
        {Column::text(u"入职", 60), Column::memo(u"家庭成员及主要社会关系"), Column::text(u"分厂自用", 60)});
    // The record without a number is neither asked about nor added. The two records of 01 甲 share
    // one key and differ in the memo, which tells them apart in the result.
    for (const auto& [number, name, family] :
         std::initializer_list<std::array<QStringView, 3>>{{u"1", u"甲", u"新甲"},
                                                           {u"2", u"乙", u"新乙"},
                                                           {u"", u"无号", u""},
                                                           {u"01", u"甲", u"另一位"},
                                                           {u"01", u"甲", u"重复"}})
        addEmployee(number, name, {{u"家庭成员及主要社会关系", family}, {u"入职", u"2020年"}});
    saveData(store(), backup);

    layDown({}, root());
    useNewFolder();
    addItems({Column::text(u"总厂自用", 60), Column::memo(u"家庭成员及主要社会关系"), Column::date(u"入职")});
    // 1 甲 stands here twice, so that one incoming record has two rows to update.
    for (const auto& [number, name] : {std::pair{u"1", u"甲"}, {u"2", u"乙"}, {u"1", u"甲"}})
        addEmployee(number, name,
                    {{u"家庭成员及主要社会关系", u"旧"}, {u"入职", u"2001.02.03"}, {u"总厂自用", u"留"}});

    QStringList asked;
    const ImportSummary summary = importEmployees(store(), backup, [&](const store::EmployeeKey& key) {
        asked.append(key.number());
        return key.name() == u"甲";
    });
    const dbf::Table employees = onDisk(tables::qirnxszk);
    // 1 is asked about once although two rows carry it. The answer is yes for 甲 and no for 乙, so 乙
    // keeps 旧.
    EXPECT_EQ(asked.join(u' '), u"1 2 01"_s);
    EXPECT_EQ(std::pair(summary.added, summary.updated), std::pair(1, 2));
    // 入职 is a text in the branch and a date here, and 分厂自用 does not exist here, so neither comes
    // in.
    EXPECT_EQ(summary.itemsLeftOut.join(u' '), u"入职 分厂自用"_s);
    // The three rows that were here become four. Both rows of 1 甲 get 新甲, and the added 01 甲 holds
    // 另一位, the value of its first record, not 重复.
    EXPECT_EQ(valuesOf(employees, u"家庭成员及主要社会关系").join(u'|'), u"新甲|旧|新甲|另一位"_s);
    // The empty piece after the last bar is the added employee, who gets no value for an item that
    // was left out.
    EXPECT_EQ(valuesOf(employees, u"入职").join(u'|'), u"2001.02.03|2001.02.03|2001.02.03|"_s);
    EXPECT_EQ(valuesOf(employees, u"总厂自用").join(u'|'), u"留|留|留|"_s);
}

TEST_F(Folders, TheSampleFolderImportsWithItsLongNamesAndMemos)
{
    useSample();
    const dbf::Table sample = store().employees();
    layDown({}, root());
    useNewFolder();
    addItems(store::userItems(sample));
    importEmployees(store(), sampleBackup(), {});
    EXPECT_EQ(contentOf(onDisk(tables::qirnxszk)), contentOf(sample));
}

TEST_F(Folders, ADamagedOrMissingSourceFileIsRefusedByName)
{
    useSample();
    // This employee is missing from the backup, so an import or restore that went ahead despite
    // the damage would show in the image of root().
    addEmployee(u"900", u"备份之后");
    for (const QString& name : {u"QIRNXSZK.DBF"_s, u"QIRNXSZK.FPT"_s, u"qirnbase.DBC"_s, u"qirnbase.DCT"_s}) {
        for (const bool missing : {false, true}) {
            sampleBackup();
            // Both branches of the conditional must have one type. cutInHalf returns nothing, so
            // the bool from QFile::remove is cast to void.
            missing ? void(QFile::remove(backup + u'/' + name)) : cutInHalf(name);
            // Without its main table the folder counts as holding nothing of use, and the message
            // says so. In the seven other combinations the message names the damaged or missing
            // file. Both texts are compared in lower case, because the spelling of a file name may
            // differ.
            const QString expected =
                missing && name == u"QIRNXSZK.DBF" ? u"该文件夹没有您要"_s : backup + u'/' + name;
            for (const QString& text :
                 {refusalChangingNothing([&] { importEmployees(store(), backup, always); }),
                  refusalChangingNothing([&] { restoreData(store(), backup); })})
                EXPECT_THAT(text.toLower(), HasText(expected.toLower())) << name << missing;
        }
    }
    // Without the container the items' long names are gone: the table alone is no export.
    sampleBackup();
    QFile::remove(backup + u"/qirnbase.DBC"_s);
    EXPECT_THAT(
        refusalChangingNothing([&] { importEmployees(store(), backup, always); }),
        HasText(u"中的资料不是本系统导出的，不能导入！\n原因：其中虽有员工资料表，却没有记录项目名称的【"_s +
                backup + u"/qirnbase.dbc】"_s));
}

TEST_F(Folders, ARestoreChecksEveryTableAndHowItFitsThoseThatStay)
{
    useSample();
    // The backup comes from exportData because saveData leaves gxhshezhi.dbf out. Exporting again
    // in each round also repairs the file damaged in the round before. The advice to move a file
    // out (移出) must not appear, since it belongs to tables that the program can make again.
    for (const QString& name : {u"qirnsqcd.dbf"_s, u"qirnrsdl.fpt"_s, u"gxhshezhi.dbf"_s}) {
        exportData(store(), backup);
        writeFile(resolvePath(backup, name), "damaged");
        EXPECT_THAT(refusalChangingNothing([&] { restoreData(store(), backup); }),
                    AllOf(HasText(resolvePath(backup, name)), testing::Not(HasText(u"移出"_s))));
    }

    // An archive that the backup lacks stays, in step with the items restored.
    exportData(store(), backup);
    QFile::remove(backup + u"/qirnsqcd.dbf"_s);
    QFile::remove(backup + u"/qirnsqcd.fpt"_s);
    // The item is added after the export, so the restored employees lack it and the archive that
    // stays has to give it up too.
    addItems({Column::date(u"后加的项目")});
    restoreData(store(), backup);
    // The archive has the five fixed columns and then the date of deletion, so its items start at
    // column 6, where those of the employees start at 5.
    EXPECT_EQ(columnNames(onDisk(tables::qirnsqcd)).mid(6), columnNames(store().employees()).mid(5));
}

/// A transfer and a deleted record, as the register's and the archive's screens file them.
void recordTransferAndDeletion(store::Store& store,
                               const std::vector<std::pair<QStringView, QStringView>>& copies)
{
    store::Transaction transaction(store);
    // The register and the archive share the layout used here: the fixed items, one date at index
    // fixedItemCount, and later the copies of the employee's items.
    for (const store::TableId& id : {tables::qirnrsdl, tables::qirnsqcd}) {
        dbf::Table& table = transaction.edit(id);
        const int row = store::EmployeeKey(u"000001", u"徐强").appendTo(table);
        table.setDate(row, store::fixedItemCount, QDate(2020, 3, 1));
        for (const auto& [item, value] : copies) {
            const int column = table.columnIndex(item);
            // The copies are passed as text. For a date item the text must read like 1968.07.19,
            // or the parse gives an invalid date.
            if (table.column(column).type == dbf::Type::Date)
                table.setDate(row, column, QDate::fromString(value.toString(), u"yyyy.MM.dd"_s));
            else
                table.setText(row, column, value);
        }
    }
    // These two columns exist in the register alone. The texts go to row 0, which is the row added
    // above as long as the register was empty before.
    dbf::Table& transfers = transaction.edit(tables::qirnrsdl);
    transfers.setText(0, transfers.columnIndex(u"首次所在岗位"), u"库管");
    transfers.setText(0, transfers.columnIndex(u"首次在岗事项记录"), u"首次上岗。");
    transaction.commit();
}

TEST_F(Folders, ARestoreKeepsTheTransfersAndDeletedRecordsThatTheBackupDoesNotHold)
{
    // The sample was never used with transfers, so its container lists neither table.
    useSample();
    // Two items that the sample backup does not know. Their copies are left empty below, so
    // dropping the columns loses no content and the restore needs no consent.
    addItems({Column::text(u"本厂自用", 60), Column::memo(u"本厂备注")});
    recordTransferAndDeletion(store(), {{u"学历", u"本科"}, {u"本厂自用", u""}, {u"本厂备注", u""}});
    const QString registerFile = store().path(tables::qirnrsdl.tableFile());
    const QString archiveFile = store().path(tables::qirnsqcd.tableFile());
    // Index 0 holds the column names, so value(1) is the first record, and an empty list if there
    // is none. Its first eight cells reach up to the two texts of a transfer.
    const auto row = [&](const QString& file) { return dbfread(file).value(1).mid(0, 8).join(u' '); };
    const QString transfer = row(registerFile);
    const QString deletion = row(archiveFile);
    // The four blanks after the name come from the join: three fixed items are empty, and each of
    // the eight cells but the last is followed by one blank.
    EXPECT_EQ(transfer, u"000001 徐强    2020-03-01 库管 首次上岗。"_s);

    restoreData(store(), sampleBackup());
    for (const QString& file : {registerFile, archiveFile}) {
        EXPECT_EQ(row(file), file == registerFile ? transfer : deletion);
        EXPECT_FALSE(dbfread(file).first().contains(u"本厂自用"_s)) << file;
    }
    // 学历 is an item of the sample as well, so its copy in the transfer outlives the change of
    // columns.
    EXPECT_EQ(valuesOf(onDisk(tables::qirnrsdl), u"学历"), QStringList{u"本科"_s});
    EXPECT_EQ(columnNames(onDisk(tables::qirnsqcd)).mid(6), columnNames(store().employees()).mid(5));

    // What only this installation's items held is lost, and only when the clerk agrees.
    addItems({Column::memo(u"本厂备注")});
    // This adds a second record to both tables. The expected message still speaks of 1 item in
    // each, because the first record has no content in 本厂备注.
    recordTransferAndDeletion(store(), {{u"本厂备注", u"只在本厂"}});
    EXPECT_THAT(
        refusalChangingNothing([&] { restoreData(store(), backup); }),
        HasText(
            u"【本厂备注】项目：员工调岗记录中1项、已删除的暂存资料中1项（要恢复的资料没有这个项目，这些内容不能保留）"_s));
    QString asked;
    // Makes the clerk's answer and notes the text shown. `yes` is captured by value, since the
    // parameter is gone by the time the restore calls the inner function.
    const auto answer = [&](bool yes) {
        return [&asked, yes](const QString& loss) {
            asked = loss;
            return yes;
        };
    };
    const FolderImage before = imageOf(root());
    // Declining is no refusal: the restore returns an empty result instead of raising an error,
    // and it must not have written anything by then.
    EXPECT_FALSE(restoreData(store(), backup, {}, answer(false)));
    EXPECT_EQ(differences(imageOf(root()), before), QStringList());
    EXPECT_THAT(asked, HasText(u"本厂备注"_s));
    EXPECT_TRUE(restoreData(store(), backup, {}, answer(true)));
    // The column names and two transfers: the consent gives up the content of one item, not the
    // records.
    EXPECT_EQ(dbfread(registerFile).size(), 3);
    EXPECT_FALSE(dbfread(registerFile).first().contains(u"本厂备注"_s));
}

TEST_F(Folders, ARestoreAsksBeforeItCutsOrDropsWhatTheKeptTransfersAndDeletedRecordsHold)
{
    const QString value(20, u'长'); // 40 bytes
    // `here` is the item in this installation with the value `held`, `inBackup` is the item of the
    // same name in the backup, and `kept` is what remains after consent. In the first case 20
    // bytes hold 10 of the 20 characters, at two bytes each. In the third, 7 bytes hold 1968.07.
    const struct {
        Column here;
        QString held;
        Column inBackup;
        QString reason;
        QString kept;
    } cases[] = {
        {Column::text(u"籍贯", 60), value, Column::text(u"籍贯", 20),
         u"要恢复的资料中该项目只有20个字节宽，超出的部分不能保留"_s, QString(10, u'长')},
        {Column::date(u"籍贯"), u"1968.07.19"_s, Column::text(u"籍贯", 60),
         u"要恢复的资料中该项目是文本项目，这些日期将改为文字保留，如“1968.07.19”"_s, u"1968.07.19"_s},
        {Column::date(u"籍贯"), u"1968.07.19"_s, Column::text(u"籍贯", 7),
         u"要恢复的资料中该项目是只有7个字节宽的文本项目，这些日期将改为文字并被截断，如“1968.07”"_s,
         u"1968.07"_s},
        {Column::date(u"籍贯"), u"1968.07.19"_s, Column::memo(u"籍贯"),
         u"要恢复的资料中该项目是多栏项目，这些日期将改为文字保留，如“1968.07.19”"_s, u"1968.07.19"_s},
        {Column::text(u"籍贯", 60),
         value,
         Column::date(u"籍贯"),
         u"要恢复的资料中该项目是日期项目，这些内容不能保留"_s,
         {}}, // its backup serves the end of the test
    };
    for (const auto& [here, held, inBackup, reason, kept] : cases) {
        SCOPED_TRACE(reason.toStdString());
        layDown({}, root());
        layDown({}, backup);
        useNewFolder();
        addItems({inBackup});
        addEmployee(u"000001", u"徐强");
        saveData(store(), backup);
        // Without these files in the backup, the restore has to keep the installation's own
        // register and archive and fit them to the restored items, which is where a loss can
        // arise. tableFile() includes the data folder, hence the reduction to the bare file name.
        for (const store::TableId* id : tables::companions) {
            for (const QString& file : {id->tableFile(), id->memoFile()})
                QFile::remove(resolvePath(backup, QFileInfo(file).fileName()));
        }

        // The second installation has the same item name with another width or kind, and its value
        // stands only in the register and the archive, as no employee is added.
        layDown({}, root());
        useNewFolder();
        addItems({here});
        recordTransferAndDeletion(store(), {{u"籍贯", held}});
        const QStringList files{store().path(tables::qirnrsdl.tableFile()),
                                store().path(tables::qirnsqcd.tableFile())};
        // Looks the column up by name in the first row, as its position may change with the
        // restore. A missing column or record gives an empty text.
        const auto heldIn = [](const QString& file) {
            const QList<QStringList> rows = dbfread(file);
            return rows.value(1).value(rows.value(0).indexOf(u"籍贯"_s));
        };
        const QString loss = u"【籍贯】项目：员工调岗记录中1项、已删除的暂存资料中1项（%1）"_s.arg(reason);

        EXPECT_THAT(refusalChangingNothing([&] { restoreData(store(), backup); }), HasText(loss));
        QString asked;
        const FolderImage before = imageOf(root());
        EXPECT_FALSE(restoreData(store(), backup, {}, [&](const QString& loss) {
            asked = loss;
            return false;
        }));
        EXPECT_EQ(differences(imageOf(root()), before), QStringList());
        EXPECT_THAT(asked, HasText(loss));
        // After the refusal and the declined question both values are as before. dbfread writes a
        // date as 1968-07-19, while the program turns it into the text 1968.07.19.
        for (const QString& file : files)
            EXPECT_EQ(heldIn(file), held == value ? value : u"1968-07-19"_s) << file;

        const std::optional<QStringList> lost =
            restoreData(store(), backup, {}, [](const QString&) { return true; });
        // An empty result would mean that the restore was declined, and reading its content in the
        // next line would be undefined, so the test has to stop here.
        ASSERT_TRUE(lost);
        EXPECT_EQ(*lost, QStringList{loss});
        for (const QString& file : files)
            EXPECT_EQ(heldIn(file), kept) << file;
    }

    // A register that is missing altogether loses nothing, while the archive's change of kind counts.
    layDown({}, root());
    // The backup is still the one of the last case, in which 籍贯 is a date, so the text held here
    // cannot be kept.
    useNewFolder();
    addItems({Column::text(u"籍贯", 60)});
    recordTransferAndDeletion(store(), {{u"籍贯", value}});
    for (const QString& file : {tables::qirnrsdl.tableFile(), tables::qirnrsdl.memoFile()})
        QFile::remove(store().path(file));
    EXPECT_THAT(refusalChangingNothing([&] { restoreData(store(), backup); }),
                AllOf(HasText(u"恢复以后，以下内容将不能完整保留：\n【籍贯】项目：已删除的暂存资料中1项（"
                              "要恢复的资料中该项目是日期项目，这些内容不能保留）"_s),
                      testing::Not(HasText(u"员工调岗记录"_s))));
}

TEST_F(Folders, ARegisterThatCannotBeReadIsNamedAsLostBeforeARestore)
{
    useSample();
    writeFile(store().path(tables::qirnrsdl.tableFile()), "damaged");
    // The backup is laid down within this step and used again by the restore below. What the
    // unreadable register held cannot be listed, so the loss is told as a whole.
    EXPECT_THAT(refusalChangingNothing([&] { restoreData(store(), sampleBackup()); }),
                HasText(u"现有的员工调岗记录无法读出"_s));
    EXPECT_TRUE(restoreData(store(), backup, {}, [](const QString&) { return true; }));
    // Consent leaves a usable, empty register in place of the damaged one.
    EXPECT_EQ(onDisk(tables::qirnrsdl).rowCount(), 0);
}

TEST_F(Folders, ABackupIsNotLostOverATableThatCanBeMadeAgain)
{
    useSample();
    const auto saved = contentOf(store().employees());
    for (const QString& name :
         {u"qirn_llzk.dbf"_s, u"qirn_llzk.fpt"_s, u"yg_dgdyzk.dbf"_s, u"zhaopian.dbf"_s, u"sfzhmgsd.dbf"_s}) {
        SCOPED_TRACE(name.toStdString());
        // Damage to one of these tables in the installation must stop neither the save nor the
        // restore that follows it.
        writeFile(store().path(u"datas/"_s + name), "damaged before the save");
        saveData(store(), backup);
        restoreData(store(), backup);

        addEmployee(u"900", u"备份之后");
        writeFile(resolvePath(backup, name), "damaged after it");
        // The message names the table even when its memo file is the damaged one: qirn_llzk.fpt
        // becomes qirn_llzk.dbf. Taking the table away is then enough, although the damaged memo
        // file is still there.
        const QFileInfo table(resolvePath(backup, name.chopped(3) + u"dbf"_s));
        EXPECT_THAT(refusalChangingNothing([&] { restoreData(store(), backup); }),
                    HasText(u"请把【%1】移出"_s.arg(table.fileName())));
        QFile::remove(table.filePath());
        restoreData(store(), backup);
        EXPECT_EQ(contentOf(store().employees()), saved);
        // Where qirn_llzk is missing from the backup it is made again, with the columns of the
        // restored employees.
        EXPECT_EQ(columnNames(store().table(tables::qirn_llzk)), saved.first());
    }
}

TEST_F(Folders, WhatCouldNotBeRestoredDoesNotReplaceTheLastBackup)
{
    useSample();
    exportData(store(), backup);
    const FolderImage good = imageOf(backup);
    writeFile(store().path(tables::qirnsqcd.tableFile()), "damaged");
    // A call through a function pointer has no default arguments, so the progress is passed as {}.
    for (auto* step : {saveData, exportData}) {
        EXPECT_THAT(refusalOf([&] { step(store(), backup, {}); }),
                    HasText(store().path(tables::qirnsqcd.tableFile())));
    }
    EXPECT_EQ(differences(imageOf(backup), good), QStringList());
}

// Both ways of copying out must be enough to rebuild the employees, the register and the archive
// after the data folder is gone.
TEST_F(Folders, ANewInstallationGetsEverythingBackFromABackupOrAnExport)
{
    for (auto* copyOut : {saveData, exportData}) {
        layDown({}, root());
        layDown({}, backup);
        useSample();
        copyOut(store(), backup, {});
        const auto ownData = [&] {
            return contentOf(onDisk(tables::qirnxszk)) + contentOf(onDisk(tables::qirnrsdl)) +
                   contentOf(onDisk(tables::qirnsqcd));
        };
        const auto lost = ownData();

        QDir(store().path(store::dataFolder)).removeRecursively();
        useNewFolder();
        restoreData(store(), backup);
        EXPECT_EQ(ownData(), lost);
    }
}

TEST_F(Folders, ARestoreBringsBackWhatWasSavedOverADamagedFolderAndKeepsTheSettings)
{
    useSample();
    const auto saved = contentOf(store().employees());
    saveData(store(), backup);
    // The settings are not part of a backup, which is why the restore below can leave the present
    // ones alone.
    EXPECT_FALSE(QFileInfo::exists(resolvePath(backup, u"gxhshezhi.dbf"_s)));

    addItems({Column::date(u"后加的项目")});
    addEmployee(u"900", u"备份之后");
    settings().setUnit({u"新单位"_s});
    writeFile(store().path(u"datas/later.dbf"_s), "stays");
    writeFile(store().path(tables::qirnbase.tableFile()), "damaged");
    writeFile(store().path(tables::qirnxszk.tableFile()), "damaged");
    // Taken before the refused save as well, so the comparison at the end covers both that save
    // and the restore.
    const FolderImage source = imageOf(backup);
    EXPECT_THAT(refusalOf([&] { saveData(store(), backup); }), HasText(u"无法使用"_s));

    restoreData(store(), backup);
    EXPECT_EQ(contentOf(store().employees()), saved);
    EXPECT_EQ(settings().unit().name, u"新单位"_s);
    EXPECT_EQ(readFile(store().path(u"datas/later.dbf"_s)), "stays");
    EXPECT_TRUE(imageOf(backup) == source);
}

TEST_F(Folders, AnOldBackupIsRestoredAndUpgradedAllOrNothing)
{
    copySample(u"folder-old"_s);
    store::prepareDataFolder(store());
    // The expected result comes from upgrading the old sample in place. The restore of the same
    // data must arrive at the same table.
    const auto upgraded = contentOf(store().employees());

    layDown({}, root());
    useNewFolder();
    recordTransferAndDeletion(store(), {});
    sampleBackup(u"folder-old"_s);
    // Without the regions the sweep has far less to copy.
    QFile::remove(backup + u"/sfzhmgsd.dbf"_s);
    // The installation's own table of regions is cut to its first row as well, since it would be
    // copied in the sweep too.
    store::Transaction shrink(store());
    shrink.put(tables::sfzhmgsd, store().table(tables::sfzhmgsd).withRows({0}));
    shrink.commit();
    // The step has to work on the store it is handed and not on store(), or the faults would not
    // reach it.
    sweepFaults(root(), [&](store::Store& store) { restoreData(store, backup); });

    restoreData(store(), backup);
    EXPECT_EQ(contentOf(onDisk(tables::qirnxszk)), upgraded);
    EXPECT_EQ(valuesOf(onDisk(tables::qirnrsdl), u"首次在岗事项记录"), QStringList{u"首次上岗。"_s});
    const FolderImage restored = imageOf(root());
    // Preparing the folder again changes nothing, so the restore itself has done the whole upgrade
    // and left none of it to the next start.
    store::prepareDataFolder(store());
    EXPECT_EQ(differences(imageOf(root()), restored), QStringList());
}

TEST_F(Folders, ImportsAreAllOrNothing)
{
    useSample();
    // The fresh sample below lacks this employee with a memo and the two photos. The import
    // therefore has both rows to add and rows to overwrite, and more than one photo to bring.
    addEmployee(u"900", u"分厂员工", {{u"个人简历", u"简历"}});
    writeFile(store().path(u"zhaopian/a.jpg"_s), "one");
    writeFile(store().path(u"zhaopian/b.jpg"_s), "other");
    exportData(store(), backup);
    layDown({}, root());
    useSample();
    sweepFaults(root(), [&](store::Store& store) { importEmployees(store, backup, always); });
    sweepFaults(root(), [&](store::Store& store) { importPhotos(store, backup + u"/Zhaopian"_s, {}); });
}

TEST_F(Folders, AFailedSaveLeavesAWholeBackup)
{
    using Fault = FaultyDisk::Fault;
    useNewFolder();
    QFile::remove(store().path(tables::sfzhmgsd.tableFile()));
    addEmployee(u"1", u"甲");
    const auto earlier = contentOf(store().employees());
    saveData(store(), backup);
    const FolderImage before = imageOf(backup);
    // The new memo item and the second employee make the two states differ in columns, rows and
    // files, so a mixture of old and new files cannot pass for either of them.
    addItems({Column::memo(u"家庭成员及主要社会关系")});
    addEmployee(u"2", u"乙", {{u"家庭成员及主要社会关系", u"配偶"}});
    const auto later = contentOf(store().employees());

    const QString left = outside(u"left"_s);
    // The number of operations is unknown at first, so the loop starts with a bound of 0 and
    // raises it to what the disk has counted. It ends once the failing point lies beyond the
    // longest run.
    for (int failing = 0, operations = 0; failing <= operations; ++failing) {
        for (const Fault fault : {Fault::Once, Fault::ForGood, Fault::PowerCut}) {
            layDown(before, backup);
            FaultyDisk disk(backup, failing, fault);
            store::Store faulty(root(), disk, clock);
            bool saved = false;
            try {
                // If the power cut is thrown, the assignment does not happen and `saved` stays
                // false.
                saved = refusalOf([&] { saveData(faulty, backup); }).isEmpty();
            } catch (const FaultyDisk::PowerCut&) {
            }
            operations = std::max(operations, disk.operations());
            for (const FolderImage& image : disk.afterPowerCut()) {
                layDown(image, left);
                const auto found = contentOf(store::readTableOfCopy(left, tables::qirnxszk));
                // The earlier state is acceptable only if the save did not report success. A
                // success must be found on the disk even after a power cut.
                ASSERT_TRUE(found == later || (found == earlier && !saved)) << failing;
                // The archive has memos only since the new item, so this shows that it comes from
                // the same save as the employees.
                ASSERT_EQ(store::readTableOfCopy(left, tables::qirnsqcd).hasMemos(), found == later)
                    << failing;
            }
        }
    }
}

TEST_F(Folders, ASaveThatStoppedHalfWayCanBeRestoredAndSavedOver)
{
    struct Unplugged : UnsyncedFiles {
        void rename(const QString& from, const QString& to) override
        {
            // The save breaks off when the employees' memo file is to get its final name. Renames
            // to other names go through, so files of the new save can already stand beside one
            // that is not yet in place.
            if (to.endsWith(u"qirnxszk.fpt", Qt::CaseInsensitive))
                throw WriteError(to, u"拔出"_s);
            FileSystem::rename(from, to);
        }
    } unplugged;

    useSample();
    saveData(store(), backup);
    // The memo text makes the employees' memo file differ from the one in the first save, and that
    // is the file whose rename fails.
    addEmployee(u"900", u"新来的", {{u"个人简历", u"简历"}});
    const auto saved = contentOf(store().employees());
    store::Store faulty(root(), unplugged, clock);
    EXPECT_THAT(refusalOf([&] { saveData(faulty, backup); }), HasText(backup));

    addEmployee(u"901", u"后来的");
    restoreData(store(), backup);
    // The restore brings back employee 900 but not 901: the save was reported as failed, yet its
    // data is complete in the folder and is used.
    EXPECT_EQ(contentOf(store().employees()), saved);
    saveData(store(), backup);
    // One file fewer than the data folder, in keeping with the settings that a save leaves out.
    // Files left over from the broken save would raise the count.
    EXPECT_EQ(imageOf(backup).size(), filesIn(store().path(store::dataFolder)).size() - 1);
}

TEST_F(Folders, TheProgramsOwnFoldersAndImpossibleOnesAreRefused)
{
    useSample();
    writeFile(outside() + u"/file"_s, "in the way");
    QFile::link(store().path(store::dataFolder), outside() + u"/link"_s);
    // The folder name is resolved inside the step, so a refusal by folderNamed counts as much as
    // one by the step itself.
    const auto refusal = [&](auto step, const QString& typed) {
        return refusalChangingNothing([&] { step(store(), folderNamed(store(), typed), Progress()); });
    };

    // Four ways to write the program's own folders: with a trailing backslash, in other letter
    // case, through a detour with .., and through a link from outside.
    for (const QString& typed :
         {u"datas\\"_s, u"ZHAOPIAN"_s, root() + u"/x/../Datas"_s, outside() + u"/link"_s}) {
        for (auto* step : {saveData, exportData})
            EXPECT_THAT(refusal(step, typed), HasText(u"本系统自己的"_s)) << typed;
        EXPECT_THAT(refusal([](auto&&... arguments) { restoreData(arguments...); }, typed),
                    HasText(u"本系统自己的"_s))
            << typed;
    }
    EXPECT_THAT(refusal(exportData, root()), HasText(u"本系统自己的"_s));
    // A plain file stands where a folder would have to be made, so the target can neither exist
    // nor be created.
    EXPECT_THAT(refusal(saveData, outside() + u"/file/sub"_s),
                AllOf(HasText(u"无法写入"_s), HasText(u"/file"_s)));
}

TEST_F(Folders, AFileNameCannotLeadOutOfThePhotoFolder)
{
    useSample();
    // Where the backslash is an ordinary character, this is one file in the backup. Where it
    // separates folders, the same name would lead from the photo folder to the employees' table.
    writeFile(backup + u"/..\\datas\\qirnxszk.dbf"_s, "no table");
    importPhotos(store(), backup, {});
    // Each backslash is stored as the full-width ＼, which separates nothing, so the file lands in
    // the photo folder under a name that still reads the same.
    EXPECT_EQ(filesIn(store().path(store::photoFolder)), QStringList{u"..＼datas＼qirnxszk.dbf"_s});
}

} // namespace
} // namespace tolvenar::test
