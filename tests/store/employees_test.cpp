/*
 * Checks how employees are told apart and how their photos are found, using a new data folder in
 * each test. Photos are laid in the folder as plain files and collected by zhpshouji before find
 * is asked for them. The last test puts other things where the photo folder belongs and expects
 * collecting and saving to refuse without touching them.
 */
#include "store/transaction.h"
#include "support/planted.h"
#include "support/readers.h"
#include "support/store_fixture.h"

namespace tolvenar::test {
namespace {

using namespace store;
using Employees = StoreTest;

TEST_F(Employees, OnlyNumberAndNameTogetherMakeADuplicate)
{
    useNewFolder();
    EXPECT_FALSE(shifo_chongfu(store().employees()));
    addEmployee(u"12", u"张三");
    // Joined name first, 张三 with 12 and 张三1 with 2 would both read 张三12, so number and name must
    // be compared separately. The number is text as well: 012 is not 12.
    addEmployee(u"2", u"张三1");
    addEmployee(u"012", u"张三");
    addEmployee(u"12", u"李四");
    EXPECT_FALSE(shifo_chongfu(store().employees()));
    // The number given here replaces 13, and its leading space does not count: the row equals the
    // first one, 12 with 张三.
    addEmployee(u"13", u"张三", {{u"员工编号", u" 12"}});
    EXPECT_TRUE(shifo_chongfu(store().employees()));
}

TEST_F(Employees, PhotosAreFoundByKeyInAnyCase)
{
    useNewFolder();
    for (const char* name : {"张三_a1.bmp", "张三_A1.jpg", "李四_2.png", "..／王五_3.GIF"})
        writeFile(root() + u"/ZhaoPian/"_s + QString::fromUtf8(name), "x");
    Photos& photos = store().photos();
    photos.zhpshouji();

    // Both a bmp and a jpg fit this key and the jpg is returned; the png further down is not found
    // at all. A slash in a name is looked up as the full-width one that the file name has.
    EXPECT_EQ(photos.find({u"a1", u"张三"}), root() + u"/ZhaoPian/张三_A1.jpg"_s);
    EXPECT_EQ(photos.find({u"2", u"李四"}), QString());
    EXPECT_EQ(photos.find({u"3", u"../王五"}), root() + u"/ZhaoPian/..／王五_3.GIF"_s);
    store().writeMirrors();
    // The first row that dbfread returns holds the column names, hence the 1.
    EXPECT_EQ(dbfread(store().path(tables::zhaopian.tableFile())).size(), 1 + 3);
}

TEST_F(Employees, AnythingButARealFolderAtThePhotoFolderIsRefusedByNameAndLeftAlone)
{
    useNewFolder();
    const QString folder = store().path(photoFolder);
    const QString victims = outside(u"victims"_s);
    const std::function<void()> steps[] = {
        [&] { store().photos().zhpshouji(); },
        [&] {
            Transaction transaction(store());
            transaction.writeFile(photoFolder + u"/张三_1.jpg"_s, "photo");
            transaction.commit();
        },
    };
    for (const Plant what : everyPlantButAFolder) {
        SCOPED_TRACE(nameOf(what));
        // The name must be free before something is planted there: the first call clears a
        // directory, the second a file or a link.
        QDir(folder).removeRecursively();
        QFile::remove(folder);
        plant(folder, what, victims);
        const QString planted = standingAt(folder);
        // Both images are taken after the planting, so that the planted thing itself does not
        // count as a difference.
        const FolderImage program = imageOf(root());
        const FolderImage outsideBefore = imageOf(victims);
        for (const auto& step : steps) {
            EXPECT_THAT(refusalOf(step), refusesFolderAt(folder, what));
            EXPECT_EQ(standingAt(folder), planted);
            EXPECT_EQ(differences(imageOf(victims), outsideBefore), QStringList());
            EXPECT_EQ(differences(imageOf(root()), program), QStringList());
        }
    }
}

} // namespace
} // namespace tolvenar::test
