/*
 * Lists employees who share number and name with another, and resolves them by deleting one or
 * changing its key. Positions in the list count from one, while the rows that the tests read from
 * the store count from zero. Since other windows can change the table meanwhile, the screen has to
 * check a record again before it writes or deletes.
 */
#include "records/duplicate_screen.h"
#include "records_fixture.h"
#include "support/shown_values.h"

#include <QMdiSubWindow>

namespace tolvenar::test {
namespace {

class DuplicateScreen : public RecordsTest {
protected:
    void SetUp() override { useSample(); }

    // With the one in the sample this makes three records of the same key, at positions 2, 13 and
    // 14.
    void openWithTriplets()
    {
        addEmployee(u"000002", u"刘堃", {{u"籍贯", u"第二条"}});
        addEmployee(u"000002", u"刘堃", {{u"籍贯", u"第三条"}});
        open<records::DuplicateScreen>();
    }
};

/// The screen shows the first items, and here the clerk named them with all the room that a name has.
class DuplicatesOfLongNames : public RecordsTest {};

TEST_F(DuplicatesOfLongNames, ShowTheirNamesWhole)
{
    useNewFolder();
    addItems({store::itemColumn(u"QualificationAssessmentCommitteeReviewOpinionRecordsAndNotes"_s,
                                store::ItemKind::Text),
              store::itemColumn(u"甲级职称评定委员会最近一次评审意见及其书面整理的记录说明文字"_s,
                                store::ItemKind::Text)});
    addEmployee(u"000002", u"刘堃");
    addEmployee(u"000002", u"刘堃");
    open<records::DuplicateScreen>();
    clickRow("duplicates", 0);
    screenshot("records-duplicates-long");
    EXPECT_THAT(cutsIn(workspace().activeSubWindow()), testing::IsEmpty());
}

TEST_F(DuplicateScreen, DoesNotOpenWithoutDuplicates)
{
    EXPECT_THAT(refusalOf([&] { open<records::DuplicateScreen>(); }), HasText(u"完全一致的资料！"_s));
}

TEST_F(DuplicateScreen, DeletingAndRenamingResolveThem)
{
    openWithTriplets();
    // The last record of a key is not listed, so deleting everything in the list would still leave
    // one.
    EXPECT_EQ(listed("duplicates"), (QStringList{u"000002 刘堃 2"_s, u"000002 刘堃 13"_s}));
    clickRow("duplicates", 0);
    EXPECT_EQ(text("出生年月"), u"1966.08.30"_s);
    screenshot("records-duplicates");
    desk.willAnswerYes(u"您确定要删除【员工编号】为000002、【员工姓名】为刘堃的员工资料吗？");
    desk.willBeTold(u"已从本系统中【删除】！");
    click("delete");
    // Removing position 2 moves the others up from 13 and 14 to 12 and 13, and again only the
    // earlier is listed.
    EXPECT_EQ(listed("duplicates"), QStringList{u"000002 刘堃 12"_s});
    // Unlike the delete screen, this one archives nothing.
    EXPECT_EQ(store().table(store::tables::qirnsqcd).rowCount(), 0);

    clickRow("duplicates", 0);
    // The first click starts editing, the next ones try to save.
    click("modify");
    EXPECT_FALSE(isEnabled("refresh") || isEnabled("delete"));
    desk.willBeTold(u"本系统已经存在，不能进行【保存】！");
    click("modify");
    // A name of spaces counts as empty.
    type("姓名", u" ");
    desk.willBeTold(u"【员工姓名】不能为空！");
    click("modify");
    EXPECT_TRUE(find("姓名")->hasFocus());
    type("姓名", u"刘坤");
    desk.willBeTold(u"【员工编号】为000002、【员工姓名】为刘坤的员工资料已修改并保存完毕！");
    click("modify");
    EXPECT_EQ(stored(11, u"姓名") + stored(11, u"籍贯") + stored(12, u"姓名"), u"刘坤第二条刘堃"_s);
    EXPECT_FALSE(isEnabled("refresh") || isEnabled("modify") || isEnabled("delete"));
}

TEST_F(DuplicateScreen, LeavesItsListOnTheDisk)
{
    openWithTriplets();
    closeScreen();
    EXPECT_EQ(dbfread(root() + u"/yghmxmcfwjzl.dbf"_s),
              (QList{words(u"员工编号 姓名 位置"_s), words(u"000002 刘堃 2"_s), words(u"000002 刘堃 13"_s)}));
}

TEST_F(DuplicateScreen, TouchesNoRowThatHasMovedOrLostItsTwin)
{
    openWithTriplets();
    clickRow("duplicates", 1);
    click("modify");
    type("姓名", u"刘坤");
    // The third record, with the same key, moves into the place of the second.
    meanwhile([](dbf::Table& employees) { employees.removeRows({0}); });
    desk.willBeTold(u"已在其他窗口中变动");
    click("modify");
    EXPECT_EQ(stored(12, u"姓名"), u"刘堃"_s);

    clickRow("duplicates", 0);
    // The removals leave one record of the key, at row 0. Deleting it would lose the employee, so
    // the screen must refuse even after the yes.
    meanwhile([](dbf::Table& employees) { employees.removeRows({11, 12}); });
    desk.willAnswerYes(u"您确定要删除");
    desk.willBeTold(u"已在其他窗口中变动");
    click("delete");
    EXPECT_EQ(stored(0, u"姓名"), u"刘堃"_s);
    EXPECT_THAT(listed("duplicates"), testing::IsEmpty());
}

} // namespace
} // namespace tolvenar::test
