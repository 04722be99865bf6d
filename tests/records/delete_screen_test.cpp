/*
 * Deletes employees by choice from a list or by typed number and name, and follows them into the
 * archive, from which they can be restored or purged. A deletion moves the record to the archive
 * table with its date and removes the employee's photos. Tests compare whole records before and
 * after, partly with a second reader, and the scripted desk has to know each question and notice
 * before the click that raises it.
 */
#include "records/archive.h"
#include "records/delete_screen.h"
#include "records_fixture.h"

namespace tolvenar::test {
namespace {

namespace tables = store::tables;

class DeleteScreen : public RecordsTest {
protected:
    void SetUp() override { useSampleWithMedia(); }

    // An empty number or name does not limit the search; the other one alone decides who is
    // deleted.
    void deleteTyped(QStringView number, QStringView name)
    {
        showPage(u"输入删除");
        type("number", number);
        type("name", name);
        desk.willAnswerYes(u"您确定要删除员工编号为【%1】\n员工姓名为【%2】"_s.arg(number, name));
        desk.willBeTold(u"已从本系统中删除！");
        click("delete");
    }
};

TEST_F(DeleteScreen, AnEmployeeComesBackFromTheArchiveWholeButForThePhoto)
{
    const QStringList record = secondOpinion(tables::qirnxszk, 1);
    // Two files belong to employee 000002, one with its extension in capitals, and both must go.
    // The third belongs to somebody else and must stay.
    for (const QStringView file : {u"刘堃_000002.jpg", u"刘堃_000002.PNG", u"徐强_000001.jpg"})
        writePicture(photoPath(file), "JPG");
    open<records::DeleteScreen>();
    clickRow("employees", 1);
    EXPECT_EQ(photoShown(), u"刘堃_000002.jpg"_s);
    screenshot("records-delete-choose");
    desk.willAnswerNo(u"您确定要删除员工编号为【000002】\n姓名为【刘堃】的员工的信息资料吗？");
    click("delete");
    desk.willAnswerYes(u"您确定要删除");
    desk.willBeTold(u"姓名为【刘堃】\n员工编号为【000002】的员工的信息资料已从本系统中删除！");
    click("delete");
    EXPECT_EQ(listed("employees").size(), 11);
    EXPECT_EQ(text("number") + photoShown(), placeholder);
    EXPECT_EQ(photoFiles(), QStringList{u"徐强_000001.jpg"_s});
    // The archive keeps the fields in their order but inserts the day of deletion after the fifth.
    EXPECT_EQ(secondOpinion(tables::qirnsqcd, 0), record.first(5) << u"2026-03-18"_s << record.sliced(5));

    showPage(u"删除资料整理");
    EXPECT_FALSE(isEnabled("restore"));
    clickRow("archive", 0);
    EXPECT_EQ(text("ethnicGroup") + text("deletionDate") + text("count"), u"壮族2026.03.18共有【1】条"_s);
    screenshot("records-delete-archive");
    desk.willAnswerYes(u"恢复到系统中吗？");
    desk.willBeTold(u"员工编号【000002】、姓名【刘堃】的信息档案资料已恢复到系统中！");
    click("restore");
    // The restored record is appended as the last of twelve, and the deletion date is gone from
    // it.
    EXPECT_EQ(secondOpinion(tables::qirnxszk, 11), record);
    EXPECT_EQ(text("count"), u"本系统无已删除的暂存资料！"_s);
    showPage(u"选择删除");
    EXPECT_EQ(listed("employees").size(), 12);
}

TEST_F(DeleteScreen, ANumberAloneDeletesAllWhoBearItAndArchivesEachKeyOnce)
{
    addEmployee(u"7", u"张*", {{u"职务", u"先"}});
    addEmployee(u"7", u"张*", {{u"职务", u"后"}});
    addEmployee(u"7", u"李四");
    // The key as typed, and as our own file name for it; the star matches nothing else.
    for (const QStringView file : {u"张*_7.jpg", u"张＊_7.BMP", u"张三_7.jpg"})
        writePicture(photoPath(file), "JPG");
    open<records::DeleteScreen>();
    deleteTyped(u"7", u"");
    screenshot("records-delete-type");
    EXPECT_FALSE(isEnabled("delete"));
    EXPECT_EQ(store().employees().rowCount(), 12);
    // Three records go, but the two with the same number and name leave one archive row, that of
    // the first, with 先. The empty value belongs to the third employee.
    EXPECT_EQ(valuesOf(onDisk(tables::qirnsqcd), u"职务"), (QStringList{u"先"_s, {}}));
    EXPECT_EQ(photoFiles(), QStringList{u"张三_7.jpg"_s});
}

TEST_F(DeleteScreen, ADeleteThatMatchesNobodySaysSo)
{
    // A blank employee, whom an empty number or name must not match.
    addEmployee(u"", u"");
    open<records::DeleteScreen>();
    desk.willBeTold(u"请先在列表中选择");
    click("delete");
    showPage(u"输入删除");
    // Only part of a name: names are compared whole, so nobody is found.
    type("name", u"徐");
    desk.willBeTold(u"没有删除任何资料");
    click("delete");
    EXPECT_EQ(text("name"), u"徐"_s);
    EXPECT_EQ(store().employees().rowCount(), 13);
}

TEST_F(DeleteScreen, TheArchiveSortsAsItSaysAndKeepsOneRowForAKey)
{
    open<records::DeleteScreen>();
    deleteTyped(u"", u"徐强");
    clock.time = clock.time.addDays(1);
    deleteTyped(u"", u"陈平");
    clock.time = clock.time.addDays(1);
    // The same key is deleted again two days later. Its archive row is replaced and now dates from
    // the 20th, so it sorts after the one from the 19th.
    addEmployee(u"000001", u"徐强");
    deleteTyped(u"000001", u"徐强");

    showPage(u"删除资料整理");
    EXPECT_EQ(listed("archive").join(u' '), u"000003 陈平 000001 徐强"_s);
    click("newestFirst");
    EXPECT_EQ(listed("archive").join(u' '), u"000001 徐强 000003 陈平"_s);

    clickRow("archive", 0);
    desk.willAnswerYes(u"您确定要彻底从系统中删除员工编号【000001】、姓名【徐强】的信息档案资料吗？");
    desk.willBeTold(u"已从系统中彻底删除！");
    click("purge");
    EXPECT_EQ(valuesOf(onDisk(tables::qirnsqcd), u"姓名"), QStringList{u"陈平"_s});
    EXPECT_FALSE(isEnabled("purge"));
}

TEST_F(DeleteScreen, ARestoreOverwritesOnlyWhenTheClerkAgrees)
{
    records::deleteEmployees(store(), {0});
    // The employees get an item with the same name as the archive's own date column.
    addItems({dbf::Column::date(u"删除时间")});
    addEmployee(u"000001", u"徐强", {{u"职务", u"厂长"}, {u"删除时间", u"2001.01.01"}});
    open<records::DeleteScreen>();
    showPage(u"删除资料整理");
    clickRow("archive", 0);
    desk.willAnswerYes(u"恢复到系统中吗？");
    desk.willAnswerNo(u"覆盖系统原有资料吗？");
    click("restore");
    EXPECT_EQ(stored(11, u"职务"), u"厂长"_s);

    desk.willAnswerYes(u"恢复到系统中吗？");
    desk.willAnswerYes(u"覆盖系统原有资料吗？");
    desk.willBeTold(u"已恢复到系统中！");
    click("restore");
    // The post comes from the archive, but 2001.01.01 stays: the archive's deletion date is not
    // written into the item of that name.
    EXPECT_EQ(stored(11, u"职务") + stored(11, u"删除时间"), u"科员2001.01.01"_s);
    EXPECT_EQ(store().employees().rowCount(), 12);
}

} // namespace
} // namespace tolvenar::test
