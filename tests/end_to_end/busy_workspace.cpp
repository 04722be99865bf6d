/*
 * Brings the main window into a state where its screens are open and many hold half-finished work,
 * for tests that then change the data underneath. SetUp builds the data folder and the files to
 * import, starts the program, and goes through the screens in four groups; much of what it types
 * and chooses is left unsaved for the tests to finish. The order matters, because one step can
 * open the screen that the next one works on.
 */
#include "busy_workspace.h"

#include "docreg/register_settings.h"
#include "docreg/tables.h"
#include "exchange/mapping_list.h"
#include "exchange/outside_folders.h"
#include "records/camera_screen.h"
#include "store/installation.h"
#include "support/readers.h"
#include "transfer/transfer_register.h"
#include "ui/list_view.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTreeView>

namespace tolvenar::test {
namespace {

namespace tables = store::tables;

// An unfilled picture of 40 by 30 pixels, so that shooting needs no device.
class StillCamera : public records::Camera {
public:
    QImage frame() override { return QPixmap(40, 30).toImage(); }
    void playShutter(const QString&) override {}
};

} // namespace

void BusyWorkspaceTest::SetUp()
{
    prepareData();
    launch();
    beginBrowsing();
    // The browse screens do not open on duplicates, and the duplicate screen on nothing else.
    addEmployee(u"000007", u"刘梅", {{u"职务", u"孪生"}});
    beginEditing();
    beginExchanging();
    beginTheRest();
    // A screen that did not open is reported here, and the fatal failure keeps the test body from
    // running.
    ASSERT_EQ(workspace().screens().size(), 27);
}

void BusyWorkspaceTest::switchTo(const char* screen)
{
    // The assertion leaves just this function, so a caller goes on with its next step even when
    // the screen is not there.
    ASSERT_TRUE(workspace().bringForward(QString::fromUtf8(screen))) << screen;
    settle();
}

void BusyWorkspaceTest::act(const char* button, QStringView question, QStringView notice)
{
    if (!question.isEmpty())
        desk.willAnswerYes(question);
    desk.willBeTold(notice);
    click(button);
}

void BusyWorkspaceTest::clickEntry(const char* list, QStringView text)
{
    const auto* view = find<ui::ListView>(list);
    for (int row = 0; row < view->rowCount(); ++row) {
        if (view->text(row) == text)
            return clickRow(list, row);
    }
    FAIL() << list << " lacks " << text.toString();
}

void BusyWorkspaceTest::prepareData()
{
    // This first small folder is there to be saved as the backup, which has to happen before
    // useSample brings in the sample.
    useNewFolder();
    addItems({store::itemColumn(u"职务", store::ItemKind::Text)});
    addEmployee(u"000002", u"刘堃", {{u"职务", u"学徒"}});
    addEmployee(u"000077", u"旧人", {{u"职务", u"门卫"}});
    exchange::saveData(store(), backup);

    store::Store other(outside(u"other"_s), files, clock);
    store::prepareDataFolder(other);
    store::Transaction transaction(other);
    store::EmployeeKey(u"000030", u"分厂人").appendTo(transaction.edit(tables::qirnxszk));
    transaction.commit();
    exchange::exportData(other, branch_);

    // The number is written as text, since a numeric cell would lose the leading zeros of 000040.
    runPython(R"(
import sys, xlwt
book = xlwt.Workbook()
sheet = book.add_sheet('Sheet1')
sheet.write(0, 0, '000040')
sheet.write(0, 1, '表格人')
book.save(sys.argv[1])
)",
              {workbook_});

    useSample();
    settings().setPostItem(u"工作岗位"_s);
    adaptSample();
    // Leaves one filed transfer, so that the transfer table is not empty when its contents are
    // compared.
    transfer::TransferRegister(store()).record({u"000010", u"胡明超"}, {{2020, 3, 1}, u"学徒"_s},
                                               {{2023, 3, 1}, u"质检"_s});
    docreg::prepareTables(store());
    docreg::saveBasicData(store(), {u"示例机械厂"_s, u"周厂长"_s});
}

void BusyWorkspaceTest::beginBrowsing()
{
    choose("xsdtjxs");
    desk.willAnswerYes(u"按表格格式进行打印吗？");
    click("Command5");
    // The tick belongs to the screen that Command5 has brought up, hence the return to xsdtjxs
    // before its condition is filled in.
    click("tick工作岗位");
    switchTo("xsdtjxs");
    pick("condition1/item", u"工作岗位");
    type("condition1/value", u"车工");

    choose("xianshixs");
    click("Command4");
    desk.willAnswerYes(u"按选择的项目形成Excel表格吗？");
    click("chosenItems");
    click("tick工作岗位");
    switchTo("xianshixs");
    clickRow("tree", find<QTreeView>("tree")->model()->rowCount() - 1);
    switchTo("xianshixs");
    clickRow("tree", 0);
    QTest::mouseDClick(find<QPlainTextEdit>("Edit1")->viewport(), Qt::LeftButton);
    switchTo("xianshixs");
    clickRow("tree", 1);

    choose("huandpll");
}

void BusyWorkspaceTest::beginEditing()
{
    choose("zhuijiaxs");
    type("Text1", u"新人");
    type("Cont_13", u"电工");
    // Opened directly, so that it gets the StillCamera. The employee has not been saved yet; the
    // add screen still holds the unsaved entry.
    workspace().open<records::CameraScreen>(store::EmployeeKey(u"000013", u"新人"),
                                            [] { return std::make_unique<StillCamera>(); });

    choose("xiugaixs");
    clickEntry("employees", u"000002");
    desk.willAnswerYes(u"您确定要修改员工编号为【000002】");
    click("modify");
    type("Cont_9", u"厂长");

    choose("ygfxmbj");
    clickEntry("items", u"工作岗位");
    clickRow("grid", 2);
    press(Qt::Key_F2);
    type("cell", u"钳工");

    choose("shanquxs");
    // One deletion is carried through, so that the archive has a row; the next employee is chosen
    // and left for the test to delete.
    clickRow("choosePage/employees", 11);
    act("choosePage/delete", u"【徐华】", u"已从本系统中删除！");
    clickEntry("choosePage/employees", u"000004");

    choose("cfzlglxt");
    clickRow("duplicates", 0);
    click("modify");
    type("姓名", u"刘二梅");

    choose("yglgjilu");
    clickEntry("employees", u"000005");
    type("newPost", u"焊工");
}

void BusyWorkspaceTest::beginExchanging()
{
    desk.willAnswerYes(u"从Excel文件中导入");
    choose("drexcwj");
    desk.willChooseFile(workbook_);
    click("chooseFile");
    click("relate");
    auto* mapping = find<exchange::MappingList>("Grid_mbk1");
    for (const int item : {store::NumberColumn, store::NameColumn}) {
        const QRect cell = mapping->visualRect(mapping->model()->index(item, exchange::MappingList::Tick));
        // The click lands 14 pixels in from the cell's top left corner and has to hit the tick
        // there, so it depends on the layout.
        QTest::mouseClick(mapping->viewport(), Qt::LeftButton, {}, cell.topLeft() + QPoint(14, 14));
    }
    click("append");

    choose("daoruwj");
    desk.willChooseFolder(branch_);
    click("chooseDataFolder");

    choose("daochuwj");
    // The folder is chosen now and written to near the end of the test, with the data as it is
    // then.
    desk.willChooseFolder(outside(u"export"_s));
    click("chooseFolder");

    choose("qirnsjbc");
    type("saveFolder", outside(u"today"_s));
}

void BusyWorkspaceTest::beginTheRest()
{
    choose("ygxmzdxz");
    click("row1/tick");
    type("row1/name", u"爱好");

    choose("ygzdxmxc");
    clickEntry("rename/items", u"工作岗位");
    type("newName", u"工种");

    choose("ygsjkzlcx");
    showPage(u"员工档案项目顺序整理");
    click("takeAll");

    choose("gxhshezhi");
    type("unitName", u"青山机械厂");

    choose("Morvane");
    click("outgoing");
    click("Cmd_pb1");
    type("Text3", u"新1号");
    type("Edit1", u"放假通知");

    choose("竞赛记分");
    click("add");
    type("contestName", u"演讲比赛");
    type("place", u"礼堂");
    type("playerCount", u"2");
    type("judgeCount", u"3");

    choose("sfzgsdcx");
    type("start", u"1101");
    choose("guanyubxt");
    choose("lianxiwm");
}

} // namespace tolvenar::test
