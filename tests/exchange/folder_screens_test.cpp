/*
 * Takes the export, import, save and restore screens through their dialogs, with a folder outside
 * the program as the other end. Tests prepare that folder and the store, queue the answers on desk
 * in the order in which the questions will come, and then press the button once. Afterwards they
 * compare the store or the folder with what those answers should have led to.
 */
#include "exchange/outside_folders.h"
#include "store/transaction.h"
#include "support/locations.h"
#include "support/main_window_fixture.h"

#include <QApplication>
#include <QLineEdit>

namespace tolvenar::test {
namespace {

class FolderScreens : public MainWindowTest {
protected:
    void SetUp() override
    {
        useSample();
        launch();
    }

    // An empty path stands for a chooser that was left without a choice.
    void chooseFolder(const char* chooser, const QString& path)
    {
        desk.willChooseFolder(path);
        click(chooser);
    }

    const QString folder = outside(u"交换"_s);
};

TEST_F(FolderScreens, ExportGoesWhereTheClerkChoseOrTyped)
{
    choose("daochuwj");
    // The folder box only shows what was chosen: the work begins at the chooser.
    EXPECT_EQ(QApplication::focusWidget(), find("chooseFolder"));
    EXPECT_FALSE(isEnabled("start"));
    chooseFolder("chooseFolder", folder);
    EXPECT_EQ(text("photoFolder"), folder + u"/Zhaopian/"_s);
    screenshot("exchange-export");
    // Here an empty choice drops the folder chosen before, unlike in the save screen, where a
    // typed path stays.
    chooseFolder("chooseFolder", {});
    EXPECT_FALSE(isEnabled("start"));
    EXPECT_TRUE(find<QLineEdit>("folder")->isReadOnly());

    chooseFolder("chooseFolder", folder);
    type("folder", u"datas");
    // A relative path is taken from the program folder, so `datas` is the system's own data and is
    // refused as a target.
    desk.willBeTold(u"本系统自己的");
    click("start");
    EXPECT_EQ(text("photoFolder"), u"datas/Zhaopian/"_s);

    // Backslashes separate folders as well, and folders that do not exist yet are made.
    type("folder", QString(folder + u"\\三月\\上报"_s));
    desk.willBeTold(u"导出并保存完毕");
    click("start");
    EXPECT_EQ(foldersIn(folder + u"/三月/上报"_s), QStringList{u"Zhaopian"_s});
    // A finished export empties the path, so a second start cannot repeat it unnoticed.
    desk.willBeTold(u"路径不许为空");
    click("start");
}

TEST_F(FolderScreens, ImportAsksForEachEmployeeAndPhotoThatIsHereAlready)
{
    const dbf::Table sample = store().employees();
    for (const QString& name : {u"a.jpg"_s, u"b.jpg"_s, u"c.jpg"_s})
        writeFile(folder + u"/ZHAOPIAN/"_s + name, "new");
    // Saved while the store still holds all twelve employees. Cutting the store down first would
    // leave nothing new to import.
    exchange::saveData(store(), folder);
    store::Transaction transaction(store());
    dbf::Columns items = sample.columns();
    std::erase_if(items, [](const dbf::Column& item) { return item.name == u"籍贯"; });
    // Two employees remain, so two questions come. One yes and one no give 1 updated and 10 new,
    // 11 in all.
    transaction.put(store::tables::qirnxszk, sample.withRows({0, 1}).withColumns(items));
    transaction.writeFile(u"zhaopian/A.JPG"_s, "old");
    transaction.writeFile(u"zhaopian/b.jpg"_s, "old");
    transaction.commit();

    choose("daoruwj");
    EXPECT_EQ(QApplication::focusWidget(), find("chooseDataFolder"));
    chooseFolder("chooseDataFolder", folder);
    screenshot("exchange-import");
    desk.willAnswerYes(u"【数据资料】导入到系统中吗");
    desk.willAnswerYes(
        QString(u"姓名为【%1】，员工编号为【%2】"_s.arg(sample.text(0, 1), sample.text(0, 0))));
    desk.willAnswerNo(u"覆盖系统原有资料吗");
    desk.willBeTold(
        u"共导入了【11】位员工的资料，其中：新增加【10】位、更新【1】位。\n"
        "注意：导入资料中的项目【籍贯】在本系统中没有名称和类型都相同的项目，它们的资料没有导入。");
    desk.willAnswerYes(u"【照片资料】导入到系统中吗");
    desk.willAnswerYes(u"照片【a.jpg】");
    desk.willAnswerNo(u"照片【b.jpg】");
    desk.willBeTold(u"照片资料导入完毕");
    click("start");

    // Photo names match without regard to case: a.jpg replaces the content of A.JPG, which keeps
    // its own spelling.
    EXPECT_EQ(imageOf(store().path(store::photoFolder)),
              (FolderImage{{u"A.JPG"_s, "new"}, {u"b.jpg"_s, "old"}, {u"c.jpg"_s, "new"}}));
    click("start"); // both boxes are empty now, so nothing is asked
}

TEST_F(FolderScreens, AnImportTellsWhatItCutToTheWidthOfAnItemHere)
{
    // A branch whose 籍贯 is wider than ours.
    const dbf::Table sample = store().employees();
    dbf::Columns wider = sample.columns();
    const int place = sample.columnIndex(u"籍贯");
    wider[place].width = 100;
    store::Transaction widening(store());
    dbf::Table& employees = widening.edit(store::tables::qirnxszk);
    employees = employees.withColumns(wider);
    // Forty characters are 80 bytes in GBK, which fit the widened 100 but not the item's usual
    // width, where thirty remain.
    employees.setText(0, place, QString(40, u'豫'));
    widening.commit();
    exchange::exportData(store(), folder);
    store::Transaction back(store());
    // Returns to the usual width with the first employee alone, so that the import updates one and
    // adds eleven.
    back.put(store::tables::qirnxszk, sample.withRows({0}));
    back.commit();

    choose("daoruwj");
    chooseFolder("chooseDataFolder", folder);
    desk.willAnswerYes(u"【数据资料】导入到系统中吗");
    desk.willAnswerYes(u"覆盖系统原有资料吗");
    desk.willBeTold(u"共导入了【12】位员工的资料，其中：新增加【11】位、更新【1】位。\n"
                    "其中有1项内容超出了本系统项目的宽度，超出的部分已截去：\n"
                    "员工编号【000001】徐强的【籍贯】只保留了【"_s +
                    QString(30, u'豫') + u"】"_s);
    desk.willAnswerNo(u"【照片资料】导入到系统中吗");
    click("start");
    EXPECT_EQ(store().employees().text(0, place), QString(30, u'豫'));
}

TEST_F(FolderScreens, ThePhotoPartFollowsWhateverBecameOfTheDataPart)
{
    choose("daoruwj");
    // Choosing the data folder fills in the photo folder too, which is why start works after one
    // choice.
    chooseFolder("chooseDataFolder", folder);
    desk.willAnswerYes(u"【数据资料】");
    desk.willBeTold(u"该文件夹没有您要导入的数据资料！");
    desk.willAnswerYes(u"【照片资料】");
    click("start");

    chooseFolder("choosePhotoFolder", {});
    EXPECT_FALSE(isEnabled("start"));
    chooseFolder("choosePhotoFolder", folder);
    // Declining the data part does not end the work; the photo question still follows.
    desk.willAnswerNo(u"【数据资料】");
    desk.willAnswerYes(u"【照片资料】");
    desk.willBeTold(u"照片资料导入完毕");
    click("start");
}

TEST_F(FolderScreens, ARestoreUndoesWhatFollowedTheSaveAndLocksOtherScreens)
{
    choose("gxhshezhi");
    // Fetched while it is the only screen open, to see later whether the restore has expired it.
    const ui::Screen* other = workspace().screens().first();
    choose("qirnsjbc");
    desk.willBeTold(u"保存的数据库名和路径不许为空！");
    click("save");
    type("saveFolder", u"备份");
    // Leaving the chooser without a choice keeps the typed name, and the save goes to that folder
    // under the program folder.
    chooseFolder("chooseSaveFolder", {});
    desk.willBeTold(u"数据保存完毕！");
    click("save");
    screenshot("exchange-save");
    addEmployee(u"900", u"备份之后");

    showPage(u"调入文件");
    // The confirmation comes before the check for an empty path, so both have to be queued.
    desk.willAnswerYes(u"恢复到系统中吗");
    desk.willBeTold(u"恢复的数据库名和路径不许为空！");
    click("restore");
    chooseFolder("chooseRestoreFolder", root() + u"/备份"_s);
    screenshot("exchange-restore");
    desk.willAnswerNo(u"恢复到系统中吗");
    click("restore");
    // Twelve of the sample and the one added after the save: declining has changed nothing.
    EXPECT_EQ(store().employees().rowCount(), 13);

    desk.willAnswerYes(u"恢复到系统中吗");
    desk.willBeTold(u"数据恢复完毕！");
    click("restore");
    EXPECT_EQ(store().employees().rowCount(), 12);
    EXPECT_TRUE(other->isExpired());
}

TEST_F(FolderScreens, ARestoreThatWouldLoseTransfersAsksFirst)
{
    addItems({dbf::Column::memo(u"本厂备注")});
    store::Transaction transaction(store());
    dbf::Table& transfers = transaction.edit(store::tables::qirnrsdl);
    const int row = store::EmployeeKey(u"000001", u"徐强").appendTo(transfers);
    // The sample used as a backup lacks this item, so its content here is what the restore would
    // lose.
    transfers.setText(row, transfers.columnIndex(u"本厂备注"), u"只在本厂");
    transaction.commit();
    layDown(imageOf(testFile(u"data/folder-current/DATAS"_s)), folder);

    choose("qirnsjbc");
    showPage(u"调入文件");
    chooseFolder("chooseRestoreFolder", folder);
    desk.willAnswerYes(u"恢复到系统中吗");
    desk.willAnswerNo(u"【本厂备注】项目：员工调岗记录中1项（要恢复的资料没有这个项目，这些内容不能保留）");
    click("restore");
    // A no to the second question stops the restore before it touches the table.
    EXPECT_TRUE(store().table(store::tables::qirnrsdl).findColumn(u"本厂备注"_s));

    desk.willAnswerYes(u"恢复到系统中吗");
    desk.willAnswerYes(u"您确定要继续恢复吗？");
    desk.willBeTold(
        u"数据恢复完毕！\n以下内容未能完整保留：\n【本厂备注】项目：员工调岗记录中1项（要恢复的资料没有这个项目，这些内容不能保留）");
    click("restore");
    // The transfer itself survives, and only the content of the missing item is given up.
    EXPECT_EQ(store().table(store::tables::qirnrsdl).rowCount(), 1);
}

} // namespace
} // namespace tolvenar::test
