/*
 * Builds the main menu bar and the background's shortcut menu from constant tables that pair a
 * prompt with a screen name. Both go through addEntry(), which ties an action to openScreen() and
 * asks canOpenScreen() again each time its menu is about to show. The names must match the keys of
 * the table in app/screens.cpp, since an unknown one fails only when its entry is chosen. Both
 * menus end with an exit entry that calls quit() on the desk.
 */
#include "app/menus.h"

#include "app/screens.h"

#include <QMenuBar>

namespace tolvenar::app {
namespace {

// The views refer to string literals, which live as long as the program, so copying an Entry
// copies no text.
struct Entry {
    QStringView prompt;
    QStringView screen;
};

struct Pad {
    QStringView prompt;
    std::vector<Entry> entries;
};

// Must stand above pads, which copies it: neither is a compile-time constant, and objects in one
// file are initialised in the order of their definition.
const Pad itemsPad{u"员工项目管理", {{u"增加项目", u"ygxmzdxz"}, {u"修改删除项目", u"ygzdxmxc"}}};

constexpr Entry excelImport{u"从Excel文件导入", u"drexcwj"};
constexpr Entry slideshow{u"照片幻灯片放映", u"huandpll"};
constexpr Entry branchImport{u"导入员工档案资料", u"daoruwj"};
constexpr Entry branchExport{u"导出员工档案资料", u"daochuwj"};
constexpr Entry databaseTidy{u"系统数据库整理", u"ygsjkzlcx"};
constexpr Entry documents{u"文件收发管理", u"Morvane"};
constexpr Entry regions{u"身份证归属地查询", u"sfzgsdcx"};
constexpr Entry contests{u"竞赛成绩裁定", u"竞赛记分"};

const Pad pads[] = {
    {u"编辑员工档案资料",
     {
         {u"添加员工档案资料", u"zhuijiaxs"},
         {u"分项目编辑员工档案资料", u"ygfxmbj"},
         excelImport,
         {u"删除员工档案资料", u"shanquxs"},
         {u"员工调岗管理", u"yglgjilu"},
         {u"重复资料整理", u"cfzlglxt"},
         {u"修改员工档案资料", u"xiugaixs"},
     }},
    {u"浏览员工档案资料",
     {{u"浏览员工档案资料", u"xianshixs"}, {u"按条件浏览员工资料", u"xsdtjxs"}, slideshow}},
    itemsPad,
    {u"系统管理",
     {branchImport,
      branchExport,
      {u"数据库文件保存与恢复", u"qirnsjbc"},
      databaseTidy,
      {u"个性化设置", u"gxhshezhi"}}},
    {u"小工具", {documents, regions, contests}},
    {u"关于本系统", {{u"关于......", u"guanyubxt"}, {u"联系我们", u"lianxiwm"}}},
};

void addEntry(QMenu* menu, const Entry& entry, const ui::Context& context)
{
    const QString screen = entry.screen.toString();
    QAction* action = menu->addAction(entry.prompt.toString());
    action->setObjectName(screen);
    // The handlers outlive this call, so [=] gives each its own copy of the context and the name.
    // With the action as context object, the connections end when it is deleted.
    QObject::connect(action, &QAction::triggered, action, [=] { openScreen(context, screen); });
    QObject::connect(menu, &QMenu::aboutToShow, action, [=] {
        ui::attempt(context.desk, [&] { action->setEnabled(canOpenScreen(context, screen)); });
    });
}

template <typename Parent>
void addPad(Parent* parent, const Pad& pad, const ui::Context& context)
{
    QMenu* menu = parent->addMenu(pad.prompt.toString());
    for (const Entry& entry : pad.entries) {
        // The separator goes before an entry, not after it, so three entries get two separators
        // and none trails.
        if (!menu->isEmpty())
            menu->addSeparator();
        addEntry(menu, entry, context);
    }
}

void addExit(QWidget* menu, const QString& prompt, ui::Desk& desk)
{
    menu->addAction(prompt, menu, [&desk] { desk.quit(); })->setObjectName("exit");
}

} // namespace

QMenuBar* ygxskzcd(const ui::Context& context)
{
    auto* bar = new QMenuBar;
    bar->setObjectName("ygxskzcd");
    for (const Pad& pad : pads)
        addPad(bar, pad, context);
    addExit(bar, u"退出"_s, context.desk);
    return bar;
}

QMenu* qirnkjcz(const ui::Context& context, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName("qirnkjcz");
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto addGroup = [&](std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries)
            addEntry(menu, entry, context);
        menu->addSeparator();
    };

    addGroup(
        {{u"添加资料", u"zhuijiaxs"}, excelImport, {u"删除资料", u"shanquxs"}, {u"修改资料", u"xiugaixs"}});
    addGroup({{u"编辑资料", u"ygfxmbj"}});
    addGroup({{u"浏览资料", u"xianshixs"}, {u"按条件浏览资料", u"xsdtjxs"}, slideshow});
    for (const Pad& pad : {itemsPad, Pad{u"导入导出员工档案资料", {branchImport, branchExport}}}) {
        addPad(menu, pad, context);
        menu->addSeparator();
    }
    for (const Entry& entry : {databaseTidy, regions, contests, documents})
        addGroup({entry});
    addExit(menu, u"退出本系统"_s, context.desk);
    return menu;
}

} // namespace tolvenar::app
