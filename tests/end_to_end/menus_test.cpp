/*
 * Walks the menu bar and the backdrop's shortcut menu, triggers their entries, and checks that
 * each brings up the one screen expected for its text. tryEveryEntry goes down through the
 * submenus and counts, while tryEntry opens one screen, checks it and closes it again, so that the
 * next entry starts without it. The tests compare the count with a fixed number, so an entry added
 * or lost is noticed too.
 */
#include "support/main_window_fixture.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>

namespace tolvenar::test {
namespace {

/// The screen behind each prompt of either menu.
const QMap<QString, QString> screens{
    {u"添加员工档案资料"_s, u"zhuijiaxs"_s},
    {u"添加资料"_s, u"zhuijiaxs"_s},
    {u"分项目编辑员工档案资料"_s, u"ygfxmbj"_s},
    {u"编辑资料"_s, u"ygfxmbj"_s},
    {u"从Excel文件导入"_s, u"ygdrexwj"_s},
    {u"删除员工档案资料"_s, u"shanquxs"_s},
    {u"删除资料"_s, u"shanquxs"_s},
    {u"员工调岗管理"_s, u"yglgjilu"_s},
    {u"重复资料整理"_s, u"cfzlglxt"_s},
    {u"修改员工档案资料"_s, u"xiugaixs"_s},
    {u"修改资料"_s, u"xiugaixs"_s},
    {u"浏览员工档案资料"_s, u"xianshixs"_s},
    {u"浏览资料"_s, u"xianshixs"_s},
    {u"按条件浏览员工资料"_s, u"xsdtjxs"_s},
    {u"按条件浏览资料"_s, u"xsdtjxs"_s},
    {u"照片幻灯片放映"_s, u"huandpll"_s},
    {u"增加项目"_s, u"ygxmzdxz"_s},
    {u"修改删除项目"_s, u"ygzdxmxc"_s},
    {u"导入员工档案资料"_s, u"daoruwj"_s},
    {u"导出员工档案资料"_s, u"daochuwj"_s},
    {u"数据库文件保存与恢复"_s, u"qirnsjbc"_s},
    {u"系统数据库整理"_s, u"ygsjkzlcx"_s},
    {u"个性化设置"_s, u"gxhshezhi"_s},
    {u"文件收发管理"_s, u"Morvane"_s},
    {u"身份证归属地查询"_s, u"sfzgsdcx"_s},
    {u"竞赛成绩裁定"_s, u"竞赛记分"_s},
    {u"关于......"_s, u"guanyubxt"_s},
    {u"联系我们"_s, u"lianxiwm"_s},
};

class Menus : public MainWindowTest {
protected:
    void SetUp() override
    {
        useSample();
        settings().setPostItem(u"工作岗位"_s);
        launch();
    }

    /// Returns how many screens the menu and its submenus have opened.
    int tryEveryEntry(QWidget* menu)
    {
        // Entries are enabled or greyed as their menu opens.
        if (auto* dropDown = qobject_cast<QMenu*>(menu))
            emit dropDown->aboutToShow();

        int opened = 0;
        for (QAction* action : menu->actions()) {
            if (action->menu()) {
                opened += tryEveryEntry(action->menu());
            } else if (action->text().startsWith(u"退出")) {
                // Quitting opens no screen, so it is left out of the count. The exit code is
                // cleared as it is read, so that a later check cannot see it again.
                action->trigger();
                EXPECT_EQ(std::exchange(desk.exitCode, {}), EXIT_SUCCESS);
            } else if (!action->isSeparator()) {
                tryEntry(action);
                ++opened;
            }
        }
        return opened;
    }

    void tryEntry(QAction* action)
    {
        // A text that the map lacks gives an empty name, which then fails the comparison with the
        // screens shown.
        const QString screen = screens.value(action->text());
        if (screen == u"ygdrexwj")
            desk.willAnswerYes(u"您确定要从Excel文件中导入员工档案资料吗？");
        // This screen opens only on duplicates, and the browse screens only without.
        if (screen == u"cfzlglxt")
            addEmployee(u"000001", u"徐强");

        action->trigger();
        settle();
        // However the screen lies over it, the main window still shows its overview and its tips.
        EXPECT_TRUE(window->findChild<QWidget*>("Cont_gsts1")->isVisible() &&
                    window->findChild<QWidget*>("tips")->isVisible())
            << action->text();
        QStringList shown;
        // A hidden screen goes into the list under a text that matches no name, so it fails the
        // comparison and says why.
        for (const ui::Screen* each : workspace().screens())
            shown.append(each->isVisible() ? each->objectName() : u"a hidden screen"_s);
        EXPECT_EQ(shown, QStringList{screen}) << action->text();
        closeScreen();

        // Takes the duplicate of 000001 away again, since the entries still to come include the
        // browse screens.
        if (screen == u"cfzlglxt") {
            useSample();
            settings().setPostItem(u"工作岗位"_s);
        }
    }
};

TEST_F(Menus, EachEntryOfTheMenuBarOpensItsScreen)
{
    EXPECT_EQ(tryEveryEntry(window->menuBar()), 22);
}

TEST_F(Menus, EachEntryOfTheShortcutMenuOpensItsScreen)
{
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, {1, 1}, {1, 1});
    QApplication::sendEvent(find("backdrop"), &rightClick);
    auto* menu = find<QMenu>("qirnkjcz");
    // The menu must outlive its closing, because its actions are triggered afterwards.
    menu->setAttribute(Qt::WA_DeleteOnClose, false);
    menu->close();
    EXPECT_EQ(tryEveryEntry(menu), 16);
}

} // namespace
} // namespace tolvenar::test
