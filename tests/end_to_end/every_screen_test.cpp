/*
 * Changes or replaces the stored data while the whole window is open, by renaming, deleting,
 * sorting, restoring or formatting, and checks that no stale values are written back afterwards.
 * The tests share a map of expected facts: a step that should change these tables also changes the
 * map, and expectNothingAmiss compares the two. After a sort the half-finished edits are still
 * completed; in the other four tests they must be locked. Each test ends in finishTheRest, which
 * also closes the window and compares once more.
 */
#include "busy_workspace.h"
#include "facts.h"
#include "support/readers.h"
#include "support/workbooks.h"
#include "ui/list_view.h"

#include <QMdiSubWindow>
#include <QTest>
#include <QTreeView>

namespace tolvenar::test {
namespace {

namespace tables = store::tables;
using testing::IsEmpty;

/// Each test pulls the data from under the open screens, and has the clerk go back and finish whatever
/// can still be finished.
class EveryScreen : public BusyWorkspaceTest {
protected:
    void SetUp() override
    {
        // The facts are taken after the base class has made its own additions and its deletion. An
        // empty table would let the comparisons pass without proving much, so none may be empty at
        // the start.
        BusyWorkspaceTest::SetUp();
        for (const store::TableId& id : {tables::qirnxszk, tables::qirnsqcd, tables::qirnrsdl}) {
            expected[id.path] = factsOf(onDisk(id));
            ASSERT_FALSE(expected[id.path].empty());
        }
    }

    /// The disk holds what is expected, and every screen can still be shown.
    void expectNothingAmiss()
    {
        // Both directions are needed: a value under the wrong employee is lost in one place and
        // strays into another. Equal facts are counted, so a doubled row shows up too.
        for (const store::TableId& id : {tables::qirnxszk, tables::qirnsqcd, tables::qirnrsdl}) {
            const Facts stored = factsOf(onDisk(id));
            EXPECT_THAT(missingFrom(stored, expected[id.path]), IsEmpty()) << "lost from " << id.path;
            EXPECT_THAT(missingFrom(expected[id.path], stored), IsEmpty()) << "strayed into " << id.path;
        }
        window->tick();
        for (QMdiSubWindow* each : workspace().subWindowList()) {
            workspace().setActiveSubWindow(each);
            each->grab();
        }
    }

    void expectValue(const QString& whoseItem, const QString& value)
    {
        // The equals sign belongs to the prefix, so that replacing 职务 leaves alone an item whose
        // name merely begins with 职务. Facts go by name and not by number, so two employees of one
        // name would be treated as one.
        std::erase_if(staff(), [&](const QString& fact) { return fact.startsWith(whoseItem + u'='); });
        staff().insert(whoseItem + u'=' + value);
    }

    void expectEmployee(const QString& name, const QString& number)
    {
        expectValue(name + u".员工编号"_s, number);
        expectValue(name + u".姓名"_s, name);
    }

    void expectOfEveryFact(const std::function<std::optional<QString>(QString)>& change)
    {
        for (auto& [table, facts] : expected) {
            // The set is emptied first and the old facts are walked through separately, so what is
            // inserted is not visited again. A change that returns nullopt drops the fact.
            for (const QString& fact : std::exchange(facts, {})) {
                if (const std::optional<QString> changed = change(fact))
                    facts.insert(*changed);
            }
        }
    }

    /// The screens whose boxes stand for the old items or rows offer no way to save them.
    void expectEditsLocked()
    {
        for (const char* name : {"zhuijiaxs", "xiugaixs", "ygfxmbj", "shanquxs", "cfzlglxt", "yglgjilu",
                                 "ygdrexwj", "qbbgdy", "excel_xz", "gxhshezhi"}) {
            QStringList usable;
            // isEnabled also takes disabled parents into account, so locking a whole panel counts.
            // What stays usable in each of these screens must be exactly the one control
            // closeExpired.
            for (const QWidget* control : find<ui::Screen>(name)->findChildren<QWidget*>()) {
                if (control->isEnabled() && control->focusPolicy() != Qt::NoFocus)
                    usable.append(control->objectName());
            }
            EXPECT_EQ(usable, QStringList{u"closeExpired"_s}) << name;
        }
        EXPECT_FALSE(isEnabled("ygzdxmxc/rename/act"));
        EXPECT_EQ(text("xsdtjxs/condition1/item"), QString());
    }

    void finishEdits();
    void finishTheRest();

    // After expected.clear() the index creates an empty set again, so a table without new
    // expectations must be empty on disk.
    Facts& staff() { return expected[tables::qirnxszk.path]; }

    std::map<QString, Facts> expected; ///< by table

private:
    void expectBrowsedAsStored();
    void visitEveryNode(QTreeView* tree, const QModelIndex& parent = {});
};

/// Each save must reach the employee who was chosen, wherever that one's row is now.
void EveryScreen::finishEdits()
{
    switchTo("cfzlglxt");
    act("modify", {}, u"员工资料已在其他窗口中变动，本次操作没有执行！");

    switchTo("xiugaixs");
    act("save", {}, u"修改完毕！");
    expectValue(u"刘堃.职务"_s, u"厂长"_s);

    switchTo("ygfxmbj");
    act("save", {}, u"保存完毕！");
    expectValue(u"陈平.工作岗位"_s, u"钳工"_s);

    switchTo("zhuijiaxs");
    act("Command1", {}, u"已经添加到本系统中！");
    expectEmployee(u"新人"_s, u"000013"_s);
    expectValue(u"新人.工作岗位"_s, u"电工"_s);

    switchTo("ygdrexwj");
    act("execute", u"新人.xls", u"已经导入");
    expectEmployee(u"表格人"_s, u"000040"_s);

    switchTo("shanquxs");
    act("choosePage/delete", u"【何英芳】", u"已从本系统中删除！");
    Facts& archive = expected[tables::qirnsqcd.path];
    archive.insert(u"何英芳.删除时间=2026.03.18"_s);
    // Moves the employee's facts from staff to archive in one pass. The insert runs just for facts
    // with the right name, and its result is not end(), so the condition holds for each fact
    // moved.
    std::erase_if(staff(), [&](const QString& fact) {
        return fact.startsWith(u"何英芳.") && archive.insert(fact) != archive.end();
    });

    switchTo("yglgjilu");
    act("record", u"【黄娟喆】", u"归档完毕！");
    expectValue(u"黄娟喆.工作岗位"_s, u"焊工"_s);
    const Facts transfers = factsOf(onDisk(tables::qirnrsdl));
    Facts& filed = expected[tables::qirnrsdl.path];
    filed.insert({u"黄娟喆.首次所在岗位=质检"_s, u"黄娟喆.第二次所在岗位=焊工"_s});
    // Just the two posts are spelled out. Once these and the earlier facts are found, the whole
    // table becomes the expectation, with whatever else the record holds.
    EXPECT_THAT(missingFrom(transfers, filed), IsEmpty());
    filed = transfers;

    switchTo("xsdtjxs");
    click("confirm");
    const auto* found = find<ui::ListView>("List1");
    ASSERT_EQ(found->rowCount(), 2);
    EXPECT_EQ(found->text(0) + found->text(1), u"林军洋刘堃"_s);

    switchTo("qbbgdy");
    desk.willPrint(u"qirnqbdy");
    click("print");
    EXPECT_THAT(desk.printouts.last().read().text(), HasText(u"000002刘堃车工"_s));

    switchTo("excel_xz");
    desk.willAnswerYes(u"形成Excel编辑文件吗？");
    desk.willChooseFolder(outside(u"chosen"_s));
    act("export", {}, u"形成完毕！");
    EXPECT_THAT(readXlsx(QDir(outside(u"chosen"_s)).entryInfoList(QDir::Files).value(0).filePath()).rows,
                testing::Contains(QStringList{u"000002"_s, u"刘堃"_s, u"车工"_s}));

    switchTo("gxhshezhi");
    act("saveUnit", u"修改原来的设置吗？", u"修改完成！");
}

/// The screens that catch up with any change, or have nothing to do with employees.
void EveryScreen::finishTheRest()
{
    switchTo("xianshixs");
    visitEveryNode(find<QTreeView>("tree"));

    switchTo("daoruwj");
    desk.willAnswerYes(u"【数据资料】");
    desk.willBeTold(u"新增加【1】位");
    desk.willAnswerNo(u"【照片资料】");
    click("start");
    expectEmployee(u"分厂人"_s, u"000030"_s);

    switchTo("员工照相机");
    click("shoot");

    switchTo("ygllmdy");
    desk.willAnswerYes(u"打印本编辑栏内容吗？");
    desk.willPrint(u"ygll_mxdy1");
    click("print");

    switchTo("Morvane");
    desk.willAnswerNo(u"已经批办完毕！");
    click("Cmd_pb1");

    switchTo("竞赛记分");
    act("add", {}, u"基本资料已保存完毕！");

    switchTo("ygxmzdxz");
    act("add", u"添加员工资料项目吗？", u"形成完毕！");

    // A format closes its own screen.
    if (workspace().bringForward(u"ygsjkzlcx"_s)) {
        showPage(u"员工档案项目顺序整理");
        click("takeAll");
        act("reorder", u"进行数据库整理吗？", u"重新排列完毕！");
    }
    expectNothingAmiss();

    switchTo("daochuwj");
    act("start", {}, u"导出并保存完毕！");
    switchTo("qirnsjbc");
    showPage(u"文件保存");
    act("save", {}, u"数据保存完毕！");
    for (const QString& copy : {u"export"_s, u"today"_s}) {
        // The copies are compared row by row with the stored table, so here the order counts as
        // well, unlike in the facts.
        EXPECT_EQ(dbfread(resolvePath(outside(copy), u"qirnxszk.dbf"_s)),
                  dbfread(store().path(tables::qirnxszk.tableFile())));
    }

    // Closing writes the working copy, which must not bring old columns back.
    window->release();
    expectNothingAmiss();
    // An old column that came back empty would leave no fact, so the column names are compared
    // directly.
    EXPECT_EQ(columnNames(onDisk(tables::qirn_llzk)), columnNames(onDisk(tables::qirnxszk)));
    EXPECT_EQ(desk.exitCode, std::nullopt);
}

void EveryScreen::expectBrowsedAsStored()
{
    const QString name = text("xianshixs/Text1");
    if (name.isEmpty())
        return;
    Facts shown{u"%1.姓名=%1"_s.arg(name)};
    // Memo items take no box and no number: with a text, a memo and a text item, the third is in
    // Text_w2. The slot is counted on even when its box is empty.
    for (int slot = 1; const dbf::Column& item : store::userItems(store().employees())) {
        if (store::kindOf(item) == store::ItemKind::Memo)
            continue;
        if (const QString value = text("xianshixs/Text_w" + QByteArray::number(slot++)); !value.isEmpty())
            shown.insert(u"%1.%2=%3"_s.arg(name, item.name, value));
    }
    EXPECT_THAT(missingFrom(staff(), shown), IsEmpty());
}

void EveryScreen::visitEveryNode(QTreeView* tree, const QModelIndex& parent)
{
    QAbstractItemModel* model = tree->model();
    // fetchMore comes first so that rowCount includes rows loaded on demand. With three top nodes
    // of four children each, all twelve children are visited, but just the first node below each
    // of them.
    model->fetchMore(parent);
    // Of a node's values, one stands for all.
    const int rows =
        parent.parent().isValid() ? std::min(1, model->rowCount(parent)) : model->rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex node = model->index(row, 0, parent);
        tree->setCurrentIndex(node);
        QTest::keyClick(tree, Qt::Key_Return);
        expectBrowsedAsStored();
        if (model->hasChildren(node))
            visitEveryNode(tree, node);
    }
}

TEST_F(EveryScreen, OutlivesTheRenamingOfAnItem)
{
    switchTo("ygzdxmxc");
    act("rename/act", u"【工作岗位】的员工项目修改为【工种】", u"已经修改为【工种】！");
    // The dot and the equals sign keep the replacement to the item's name, so a value with the
    // same words is left alone.
    expectOfEveryFact([](QString fact) { return fact.replace(u".工作岗位="_s, u".工种="_s); });

    expectNothingAmiss();
    expectEditsLocked();
    finishTheRest();
}

TEST_F(EveryScreen, OutlivesTheDeletionOfItems)
{
    switchTo("ygzdxmxc");
    showPage(u"员工项目删除");
    // The first moves every other item's column; the second is the one that most screens are busy with.
    for (const QString& item : {u"政治面貌"_s, u"工作岗位"_s}) {
        clickEntry("delete/items", item);
        act("delete/act", item, u"已经从系统中删除！");
        expectOfEveryFact([&](const QString& fact) {
            return fact.contains(u".%1="_s.arg(item)) ? std::nullopt : std::optional(fact);
        });
    }

    expectNothingAmiss();
    expectEditsLocked();
    finishTheRest();
}

TEST_F(EveryScreen, OutlivesAResort)
{
    switchTo("ygsjkzlcx");
    showPage(u"员工资料顺序整理");
    click("descending");
    act("sort", u"进行排序吗？", u"整理完毕！");
    // Proves that rows have moved; without that, the edits could find their employees even by the
    // old row.
    ASSERT_EQ(valuesOf(onDisk(tables::qirnxszk), u"姓名").last(), u"徐强"_s);

    expectNothingAmiss();
    finishEdits();
    expectNothingAmiss();
    finishTheRest();
}

TEST_F(EveryScreen, OutlivesARestore)
{
    switchTo("qirnsjbc");
    showPage(u"调入文件");
    desk.willChooseFolder(backup);
    click("chooseRestoreFolder");
    act("restore", u"恢复到系统中吗？", u"数据恢复完毕！");
    // The archive and the transfers are expected to be empty too, since the backup was saved from
    // a folder where nobody had been deleted or transferred.
    expected.clear();
    expectEmployee(u"刘堃"_s, u"000002"_s);
    expectValue(u"刘堃.职务"_s, u"学徒"_s);
    expectEmployee(u"旧人"_s, u"000077"_s);
    expectValue(u"旧人.职务"_s, u"门卫"_s);

    expectNothingAmiss();
    expectEditsLocked();
    finishTheRest();
}

TEST_F(EveryScreen, OutlivesAFormat)
{
    switchTo("ygsjkzlcx");
    showPage(u"数据库格式化");
    click("armed");
    act("format", u"进行格式化吗？", u"格式化完毕！");
    expected.clear();

    expectNothingAmiss();
    expectEditsLocked();
    finishTheRest();
}

} // namespace
} // namespace tolvenar::test
