/*
 * Provokes failures in saves, exports, imports, restores and starts, and checks that the refusal
 * names the file or folder that the clerk can find, not a staged one. Each test lays down folders,
 * damages or blocks something in them and matches the text that refusalOf returns. The state is
 * put back between cases so that a refusal comes from the case at hand. The names looked for end
 * in 】, so a longer path that merely begins alike does not match.
 */
#include "core/gbk.h"
#include "core/little_endian.h"
#include "core/paths.h"
#include "exchange/branch_import.h"
#include "exchange/outside_folders.h"
#include "exchange/restore.h"
#include "items/tidy.h"
#include "store/installation.h"
#include "support/faulty_disk.h"
#include "support/locations.h"
#include "support/store_fixture.h"

#include <QDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tolvenar::test {
namespace {

using namespace exchange;
using testing::AllOf;
using testing::Not;

/// The container row that lists the first column of the employee table's own after the fixed ones.
size_t fieldRow(BytesView container)
{
    // In a DBF header, bytes 8 and 10 hold the lengths of the header and of one row, as
    // little-endian 16-bit numbers.
    const size_t header = readLittle<quint16>(container, 8);
    const size_t row = readLittle<quint16>(container, 10);
    const size_t found = container.find(gbk::encode(u"政治面貌"));
    // The name is found somewhere inside its row; the whole-number division rounds down to the
    // row's start. With a header of 296 bytes, rows of 100 and a find at 750, 454 / 100 gives 4,
    // and the row begins at 296 + 400 = 696.
    return header + (found - header) / row * row;
}

class NamedFiles : public StoreTest {
protected:
    const QString backup = outside(u"backup"_s);
};

TEST_F(NamedFiles, AMemoFileThatIsNoFileIsCalledUnusableUnderItsOwnName)
{
    // None of these is a regular file. Reading the pipe would wait for a writer and /dev/zero has
    // no end, so code that simply opened and read them would hang instead of refusing.
    const std::pair<const char*, std::function<void(const QString&)>> plants[] = {
        {"folder", [](const QString& path) { QDir().mkpath(path); }},
        {"pipe", [](const QString& path) { mkfifo(QFile::encodeName(path).constData(), 0600); }},
        {"device", [](const QString& path) { QFile::link(u"/dev/zero"_s, path); }},
        {"dangling link", [](const QString& path) { QFile::link(path + u".gone"_s, path); }},
    };
    for (const auto& [kind, plant] : plants) {
        SCOPED_TRACE(kind);
        layDown({}, root());
        useSample();
        layDown(imageOf(testFile(u"data/folder-current/DATAS"_s)), backup);
        for (const QString& folder : {store().path(store::dataFolder), backup}) {
            // The sample's name is in capitals. On a file system that tells case apart it would
            // stay beside the planted one, and the whole file might be found instead.
            QFile::remove(folder + u"/QIRNXSZK.FPT"_s);
            plant(folder + u"/qirnxszk.fpt"_s);
        }

        // A check for existence that follows links calls a dangling link absent, so the text must
        // not say 不存在, "does not exist", of a name that is there.
        const auto unusable = [](const QString& folder) {
            return AllOf(HasText(folder + u"/qirnxszk.fpt】无法使用"_s), Not(HasText(u"不存在"_s)));
        };
        store::Store starting(root(), files, clock);
        EXPECT_THAT(refusalOf([&] { store::prepareDataFolder(starting); }),
                    unusable(store().path(store::dataFolder)));

        // The data folder is made whole again, so the two refusals below have to come from the
        // backup.
        layDown({}, root());
        useSample();
        EXPECT_THAT(refusalOf([&] { importEmployees(store(), backup, {}); }), unusable(backup));
        EXPECT_THAT(refusalOf([&] { restoreData(store(), backup); }), unusable(backup));
    }
}

TEST_F(NamedFiles, ADamagedContainerIsNamedAsTheContainer)
{
    // Both damages change a single byte in place, so the container keeps its size and the rows
    // their positions. The first byte of a DBF row is its deletion mark, with '*' for deleted.
    const std::pair<const char*, std::function<void(Bytes&)>> damages[] = {
        {"a column's row marked deleted", [](Bytes& container) { container[fieldRow(container)] = '*'; }},
        {"a column's row of another kind",
         [](Bytes& container) { container[fieldRow(container) + 9] = 'f'; }},
    };
    for (const auto& [what, damage] : damages) {
        SCOPED_TRACE(what);
        layDown({}, root());
        useSample();
        FolderImage image = imageOf(testFile(u"data/folder-current/DATAS"_s));
        damage(image.at(u"qirnbase.DBC"_s));
        layDown(image, backup);
        // Both names are wanted: the table alone would send the clerk to a file that is whole.
        EXPECT_THAT(refusalOf([&] { restoreData(store(), backup); }),
                    AllOf(HasText(backup + u"/qirnbase.DBC】"_s), HasText(backup + u"/QIRNXSZK.DBF】"_s)));

        layDown(image, store().path(store::dataFolder));
        EXPECT_THAT(refusedStart(), HasText(store().path(u"datas/qirnbase.dbc"_s) + u'】'));
    }
}

TEST_F(NamedFiles, AFullDiskNamesTheBackupsTableAndNeverAStagedFile)
{
    useSample();
    saveData(store(), backup);
    addEmployee(u"900", u"备份之后", {{u"个人简历", u"简历"}});
    const FolderImage before = imageOf(backup);
    // An undisturbed run counts the operations on the backup folder, and `failing` then goes from
    // 0 to that count less one. Each run starts from the same image, so the numbers refer to the
    // same sequence of operations.
    FaultyDisk undisturbed(backup);
    store::Store counting(root(), undisturbed, clock);
    saveData(counting, backup);

    QStringList named;
    for (int failing = 0; failing < undisturbed.operations(); ++failing) {
        layDown(before, backup);
        FaultyDisk full(backup, failing);
        store::Store faulty(root(), full, clock);
        named.append(refusalOf([&] { saveData(faulty, backup); }));
        EXPECT_THAT(named.back(), Not(HasText(stagedSuffix.toString()))) << failing;
    }
    // A step that went through yields an empty refusal, which passes the check in the loop. This
    // one demands that at least one failure name the table.
    EXPECT_THAT(named, testing::Contains(HasText(backup + u"/QIRNXSZK.DBF】"_s)));
}

TEST_F(NamedFiles, AFullDiskDuringARestoreNamesTheDataFolderAndNeverAStagedFileOrTheBackup)
{
    useNewFolder();
    addEmployee(u"000001", u"徐强", {});
    saveData(store(), backup);
    addEmployee(u"000002", u"林芳", {});
    const FolderImage before = imageOf(root());
    FaultyDisk undisturbed(root());
    {
        // The block ends this store before the loop lays its folder down anew. The restore changes
        // the folder, which is why `before` was taken earlier.
        store::Store counting(root(), undisturbed, clock);
        restoreData(counting, backup);
    }

    QStringList named;
    for (int failing = 0; failing < undisturbed.operations(); ++failing) {
        layDown(before, root());
        FaultyDisk full(root(), failing);
        store::Store faulty(root(), full, clock);
        named.append(refusalOf([&] { restoreData(faulty, backup); }));
        EXPECT_THAT(named.back(), Not(HasText(stagedSuffix.toString()))) << failing;
        // A restore reads the backup but writes to the data folder, so a refusal about writing
        // must not blame the backup. Other refusals may name it.
        if (named.back().contains(u"无法写入"_s)) {
            EXPECT_THAT(named.back(), Not(HasText(backup))) << failing;
        }
    }
    EXPECT_THAT(named, testing::Contains(HasText(store().path(u"datas/QIRNXSZK.DBF"_s) + u'】')));
}

/// A file whose name is the GBK bytes of `name`, as unpacking an archive made on Chinese Windows leaves it.
void writeUnderGbkName(const QString& folder, QStringView name)
{
    QDir().mkpath(folder);
    // Only the folder goes through encodeName; the name is appended as raw bytes. 员 takes two
    // bytes in GBK but three in UTF-8, so a name passed through QFile would not come out like
    // this.
    const QByteArray path = QFile::encodeName(folder) + '/' + QByteArray::fromStdString(gbk::encode(name));
    // O_EXCL makes a file left over from an earlier case fail here instead of being reused.
    const int file = open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(file, 0);
    ASSERT_EQ(write(file, "text", 4), 4);
    close(file);
}

TEST_F(NamedFiles, AFileWhoseNameCannotBeSpeltIsNamedBeforeAnythingIsCopied)
{
    useSample();
    const QString exchange = outside(u"exchange"_s);
    exportData(store(), exchange);
    saveData(store(), backup);
    const QString data = store().path(store::dataFolder);
    const QString photos = store().path(store::photoFolder);
    // `holder` receives the badly named file; `written` is a folder outside the program's that
    // must stay as it was.
    const struct {
        const char* step;
        QString holder;
        std::function<void()> run;
        QString written;
    } cases[] = {
        {"restore", backup, [&] { restoreData(store(), backup); }, backup},
        {"save", data, [&] { saveData(store(), backup); }, backup},
        {"export", data, [&] { exportData(store(), exchange); }, exchange},
        {"export of photos", photos, [&] { exportData(store(), exchange); }, exchange},
        {"photo import", exchange + u"/Zhaopian"_s,
         [&] { importPhotos(store(), exchange + u"/Zhaopian"_s, {}); }, exchange},
        // Formatting removes every photo.
        {"format", photos, [&] { items::formatDatabase(store()); }, backup},
    };
    for (const auto& [step, holder, run, written] : cases) {
        SCOPED_TRACE(step);
        writeUnderGbkName(holder, u"员工.txt");
        // Both images are taken after the planting, so the planted file belongs to the state that
        // must not change.
        const FolderImage before = imageOf(root());
        const FolderImage outsideBefore = imageOf(written);
        EXPECT_THAT(refusalOf(run), AllOf(HasText(holder + u"/员工.txt】"_s), HasText(u"改名"_s)));
        EXPECT_EQ(differences(imageOf(root()), before), QStringList());
        EXPECT_EQ(differences(imageOf(written), outsideBefore), QStringList());
        const QByteArray planted =
            QFile::encodeName(holder) + '/' + QByteArray::fromStdString(gbk::encode(u"员工.txt"));
        // Removed by its raw bytes, as it was made. The save and the first export share a holder,
        // so a file left here would stop the next planting.
        ASSERT_EQ(::remove(planted.constData()), 0);
    }
}

} // namespace
} // namespace tolvenar::test
