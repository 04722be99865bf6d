/*
 * Takes permissions away from one path at a time and checks that saves, exports, restores and
 * imports refuse by naming it, with the program folder and the backup unchanged. A second test
 * goes the other way: a backup that may only be read must still restore, and over files that are
 * read-only themselves. Both need a user whom permissions bind, so the fixture gives up root while
 * it lives.
 */
#include "exchange/branch_import.h"
#include "exchange/outside_folders.h"
#include "exchange/restore.h"
#include "support/store_fixture.h"

#include <sys/stat.h>
#include <unistd.h>

namespace tolvenar::test {
namespace {

using namespace exchange;

/// Root may read and write anything, so while this lives it is somebody else.
class OrdinaryUser {
public:
    // Changes the real and effective user but keeps 0 as the saved one, which lets the destructor
    // return to root. If the change fails, the effective user is still root and SetUp skips the
    // test.
    OrdinaryUser() : wasRoot_(geteuid() == 0 && setresuid(nobody, nobody, 0) == 0) {}
    ~OrdinaryUser() { EXPECT_TRUE(!wasRoot_ || setresuid(0, 0, 0) == 0); }
    Q_DISABLE_COPY_MOVE(OrdinaryUser)

private:
    static constexpr uid_t nobody = 65534;
    bool wasRoot_;
};

// Bases are built in order and destroyed in reverse, so OrdinaryUser must stand first: StoreTest
// is then set up and taken down as the other user.
class Permissions : OrdinaryUser, public StoreTest {
protected:
    void SetUp() override
    {
        if (geteuid() == 0)
            GTEST_SKIP() << "this machine has no user but root";
        useNewFolder();
        addEmployee(u"1", u"甲");
        writeFile(photos + u"/甲_1.jpg"_s, "photo");
        exportData(store(), backup);
        // Comes after the export, so the program folder and the backup differ and a restore that
        // got partway would show.
        addEmployee(u"2", u"乙");
    }

    const QString backup = outside(u"backup"_s);
    const QString data = root() + u"/datas"_s;
    const QString photos = root() + u"/zhaopian"_s;
};

TEST_F(Permissions, WhatMayNotBeReadOrWrittenIsRefusedByNameAndNothingChanges)
{
    const QString backupPhotos = backup + u"/Zhaopian"_s;
    const auto yes = [](const auto&) { return true; };
    const auto save = [&] { saveData(store(), backup); };
    const auto sendAll = [&] { exportData(store(), backup); };
    const auto restore = [&] { restoreData(store(), backup); };
    const auto takeEmployees = [&] { importEmployees(store(), backup, yes); };
    const auto takePhotos = [&] { importPhotos(store(), backupPhotos, yes); };
    // For the owner, 0500 allows listing and entering a folder but no writing, 0300 entering and
    // writing but no listing, and 0 nothing.
    const struct {
        std::function<void()> step;
        QString path;
        mode_t mode;
    } cases[] = {
        {save, backup, 0500},
        {save, backup, 0300},
        {save, data, 0300},
        {save, data + u"/qirnsqcd.dbf"_s, 0},
        {sendAll, backupPhotos, 0500},
        {sendAll, photos, 0},
        {sendAll, photos + u"/甲_1.jpg"_s, 0},
        {restore, backup, 0},
        {restore, backup + u"/qirnbase.dct"_s, 0},
        {restore, data, 0500},
        {restore, data, 0300},
        {takeEmployees, backup, 0},
        {takeEmployees, backup + u"/qirnxszk.dbf"_s, 0},
        {takePhotos, backupPhotos, 0},
        {takePhotos, backupPhotos + u"/甲_1.jpg"_s, 0},
        {takePhotos, photos, 0500},
    };
    const FolderImage program = imageOf(root());
    const FolderImage copy = imageOf(backup);
    for (int index = 0; const auto& [step, path, mode] : cases) {
        SCOPED_TRACE(index++);
        const QFile::Permissions before = QFile::permissions(path);
        chmod(QFile::encodeName(path).constData(), mode);
        EXPECT_THAT(refusalOf(step), HasText(path));
        // Must precede the comparison, since imageOf could not read a path whose mode is 0.
        QFile::setPermissions(path, before);
        EXPECT_EQ(differences(imageOf(root()), program) + differences(imageOf(backup), copy), QStringList());
    }
}

TEST_F(Permissions, ABackupOnAReadOnlyDiskRestoresOverReadOnlyFiles)
{
    for (const QString& folder : {backup, data}) {
        for (const QString& name : filesIn(folder))
            QFile::setPermissions(folder + u'/' + name, QFile::ReadOwner);
    }
    QFile::setPermissions(backup, QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_EQ(refusalOf([&] { restoreData(store(), backup); }), QString());
    // Removing files from a folder takes write permission on the folder, so it is given back for
    // the clearing up.
    QFile::setPermissions(backup, QFile::ReadOwner | QFile::ExeOwner | QFile::WriteOwner);

    addEmployee(u"3", u"丙");
    // 乙 is gone because the backup held 甲 alone. 丙 reached the disk, so the restored files can be
    // written although their sources were read-only.
    EXPECT_EQ(valuesOf(onDisk(store::tables::qirnxszk), u"姓名").join(u' '), u"甲 丙"_s);
}

} // namespace
} // namespace tolvenar::test
