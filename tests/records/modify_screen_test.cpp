/*
 * Plays the clerk on the screen for changing employees: pick a row, confirm, edit, save; then
 * checks the controls and the employee table on disk. Answers and notices are registered on `desk`
 * before the click that brings them up. edit() and save() carry the usual path, and usable() tells
 * which state the screen is in. meanwhile() changes the table while the screen still shows the old
 * one.
 */
#include "records/modify_screen.h"
#include "records_fixture.h"

#include <QDateEdit>

namespace tolvenar::test {
namespace {

class ModifyScreen : public RecordsTest {
protected:
    void SetUp() override { useSampleWithMedia(); }

    // Gets from any state with a clickable row into editing. The question's text is given only up
    // to the number, so one helper serves every row.
    void edit(int row)
    {
        clickRow("employees", row);
        desk.willAnswerYes(u"您确定要修改员工编号为【");
        click("modify");
    }

    // For saves that succeed. A test that expects a refusal, or checks the whole notice, clicks
    // "save" itself.
    void save()
    {
        desk.willBeTold(u"的员工资料修改完毕！");
        click("save");
    }

    /// The controls that the clerk can use just now.
    QString usable()
    {
        QStringList names;
        // The result keeps this order, so expected strings must list the names the same way.
        for (const char* name : {"modify", "save", "search", "Combo_fw1", "Combo_s1", "Cont_2"}) {
            const auto* box = qobject_cast<ui::ChoiceBox*>(find(name));
            // A choice box counts by being read-only, not by being enabled. For other widgets the
            // cast gives null and isEnabled() decides.
            if (box ? !box->isReadOnly() : isEnabled(name))
                names.append(QString::fromLatin1(name));
        }
        return names.join(u' ');
    }
};

TEST_F(ModifyScreen, OnASmallDisplayLongNamesWrapTheFormGoesTwoBoxesARowAndThePhotoGivesWay)
{
    // Three names of 30 characters each, too long for one line beside a box. Their first
    // characters differ, so a missing or misplaced caption shows in the comparison.
    const QString names[] = {u"甲级职称评定委员会最近一次评审意见及其书面整理的记录说明文字"_s,
                             u"乙类岗位技能鉴定结果与年度考核综合评定等级说明书及其全部附件"_s,
                             u"丙种特殊工种上岗资格证书编号及发证机关全称登记表格的备注栏目"_s};
    dbf::Columns items;
    for (const QString& name : names)
        items.push_back(store::itemColumn(name, store::ItemKind::Text));
    addItems(items);
    // Comes before the screen is opened, so that it is laid out for the small size from the start.
    workspace().resize(1024, 640);
    // Not open(), which holds it to the larger display.
    workspace().open<records::ModifyScreen>();
    settle();
    edit(1);
    screenshot("modify-small");

    // Beside 员工编号 in the first row stands 姓名, and the next row begins with 性别.
    EXPECT_EQ(find("Combo2")->x(), find("Combo1")->x());
    // The photo ends up narrower than its size hint while the button below keeps at least its own:
    // the width is taken from the photo, not from the controls.
    EXPECT_LT(find("photo")->width(), find("photo")->sizeHint().width());
    QWidget* more = find("Command_gdzdy1");
    EXPECT_GE(more->width(), more->sizeHint().width());

    click("Command_gdzdy1");
    screenshot("modify-small-more");
    QStringList shown;
    for (const QLabel* caption : find("Cont_gdzdy1")->findChildren<QLabel*>()) {
        // Collects only captions whose wrapped text fits their height. One that is cut off drops
        // out of `shown`, and the comparison fails.
        if (caption->isVisible() && !caption->text().isEmpty() &&
            caption->heightForWidth(caption->width()) <= caption->height())
            shown.append(caption->text());
    }
    EXPECT_EQ(shown, QStringList({names[0] + u'：', names[1] + u'：', names[2] + u'：'}));
}

TEST_F(ModifyScreen, ASaveWithANewKeyReachesEveryRecordOfThePickedKey)
{
    // Repeats the key of row 1. The sample has twelve employees, so the second record of this key
    // is row 12.
    addEmployee(u"000002", u"刘堃");
    writePicture(photoPath(u"刘堃_000002.jpg"), "JPG");
    open<records::ModifyScreen>();
    screenshot("records-modify-empty");
    clickRow("employees", 12);
    // Row 12 was added with number and name alone, yet picking it shows 壮族 and 1966.08.30.
    EXPECT_EQ(text("Combo4") + text("Cont_3") + photoShown(), u"壮族1966.08.30刘堃_000002.jpg"_s);
    screenshot("records-modify-shown");

    edit(1);
    // The refused save leaves the screen in editing: the steps below type on without another
    // edit().
    type("Text1", u"");
    desk.willBeTold(u"【员工编号】和【姓名】不能为空！");
    click("save");
    type("Text1", u"刘坤");
    type("Cont_9", u"厂长");
    // The list may repeat a value, as 班长 does, and the typed 厂长 does not join it before the save.
    EXPECT_EQ(find<ui::ChoiceBox>("Cont_9")->choices(), words(u"班长 班长 科长 科员 主任"_s));
    screenshot("records-modify-editing");
    // The notice names the employee by the old key, though the name has just become 刘坤.
    desk.willBeTold(u"员工编号为【000002】、姓名为【刘堃】的员工资料修改完毕！");
    click("save");

    // Both records of the old key take the new name, the new post and the same birth date.
    for (const int row : {1, 12})
        EXPECT_EQ(stored(row, u"姓名") + stored(row, u"职务") + stored(row, u"出生年月"),
                  u"刘坤厂长1966.08.30"_s);
    EXPECT_EQ(listed("employees")[1], u"000002 刘坤"_s);
    // Joined, the two emptied boxes add nothing, so the sum equals the placeholder's name only if
    // the form was cleared and the photo taken away.
    EXPECT_EQ(text("Text1") + text("Edit1") + photoShown(), placeholder);
    EXPECT_EQ(usable(), u"Combo_fw1"_s);
}

TEST_F(ModifyScreen, WhatTheClerkDidNotTouchStaysAsStored)
{
    // A date that may not be typed is shown as it stands, and kept.
    meanwhile([this](dbf::Table& employees) {
        // Today's date matters because a date box set to today is saved as no date, as the end of
        // this test shows. A stored one must survive all the same.
        employees.setDate(2, employees.columnIndex(u"工作时间"), clock.today());
        employees.setDate(2, employees.columnIndex(u"出生年月"), {50, 1, 1});
        // \xFF begins no GBK character, so this name need not survive being decoded and encoded
        // again. The lone line breaks and outer blanks of the next value are as easily lost in an
        // edit box.
        employees.setBytes(2, store::NameColumn, "\xB3\xC2\xFF");
        employees.setBytes(2, employees.columnIndex(u"备注"), " a\rb\n\xFF ");
    });
    const dbf::Table before = store().employees();
    open<records::ModifyScreen>();
    // Round 0 saves on the day of editing. In round 1 the clock moves on between edit() and
    // save(), so the stored "today" is yesterday by the time it is saved.
    for (const int daysOpen : {0, 1}) {
        edit(2);
        EXPECT_EQ(find<QDateEdit>("Cont_3")->text(), u"0050.01.01"_s);
        if (daysOpen == 0)
            screenshot("records-modify-date-outside-years");
        clock.time = clock.time.addDays(daysOpen);
        save();
        const dbf::Table after = onDisk(store::tables::qirnxszk);
        // Compares raw bytes, since two different byte strings could decode to the same text.
        for (int column = 0; column < before.columnCount(); ++column)
            EXPECT_EQ(after.bytes(2, column), before.bytes(2, column)) << before.column(column).name;
    }

    edit(2);
    // Picking today by hand does count as a change, and it empties the stored date.
    find<QDateEdit>("Cont_3")->setDate(clock.today());
    save();
    EXPECT_EQ(stored(2, u"出生年月"), QString());
}

TEST_F(ModifyScreen, ASaveKeepsWhatAnotherScreenChangedMeanwhile)
{
    open<records::ModifyScreen>();
    edit(0);
    type("Cont_9", u"厂长");
    // Changes two items that the clerk has not touched and swaps the first two rows. The save must
    // therefore find its record by key, not by row number, and write only 职务.
    meanwhile([](dbf::Table& employees) {
        employees.setText(0, employees.columnIndex(u"工作岗位"), u"钳工");
        employees.setDate(0, employees.columnIndex(u"任职时间"), {2020, 1, 2});
        employees = employees.withRows({1, 0});
    });
    save();
    EXPECT_EQ(stored(1, u"职务") + stored(1, u"工作岗位") + stored(1, u"任职时间"), u"厂长钳工2020.01.02"_s);
    // Row 0 now holds the former row 1, which a save by row number would have overwritten.
    EXPECT_EQ(stored(0, u"职务"), u"班长"_s);
}

TEST_F(ModifyScreen, EachStateOffersItsOwnControls)
{
    open<records::ModifyScreen>();
    EXPECT_EQ(usable(), u"Combo_fw1 Combo_s1"_s);
    EXPECT_TRUE(find("employees")->hasFocus());
    // The list has the focus, so the keyboard alone picks the row and then presses the button.
    press(Qt::Key_Space);
    EXPECT_EQ(usable(), u"modify Combo_fw1 Combo_s1"_s);
    desk.willAnswerNo(u"您确定要修改员工编号为【000001】，\n姓名为【徐强】的员工的资料吗？");
    press(Qt::Key_Return);
    // After a No the scope and search boxes are locked too, until a row is picked again.
    EXPECT_EQ(usable(), u"modify"_s);
    edit(0);
    EXPECT_EQ(usable(), u"save Combo_fw1 Combo_s1 Cont_2"_s);
    // Typing a number to search for ends the editing: "save" gives way to "search" and the list
    // loses its chosen row.
    type("Combo_s1", u"0");
    EXPECT_EQ(usable(), u"search Combo_fw1 Combo_s1 Cont_2"_s);
    EXPECT_FALSE(find<ui::ListView>("employees")->chosenRow());
}

TEST_F(ModifyScreen, ScopeAndSearchFindEmployees)
{
    addEmployee(u"000013", u"", {{u"员工类别", u"离职"}});
    open<records::ModifyScreen>();
    EXPECT_EQ(listed("employees").size(), 13);
    // The nameless employee is one of the 13 listed above, but is left out of the 离职 scope in
    // spite of the category.
    pick("Combo_fw1", u"离职");
    EXPECT_EQ(listed("employees"), QStringList{u"000001 徐强"_s});

    type("Combo_s2", u"刘");
    // Looks through everybody, not just the scope picked before, which held 000001 alone.
    click("search");
    const QStringList namedLiu{u"000002 刘堃"_s, u"000007 刘梅"_s, u"000009 刘明"_s};
    EXPECT_EQ(listed("employees"), namedLiu);
    pick("Combo_s2", u"刘梅");
    EXPECT_EQ(find<ui::ChoiceBox>("Combo_s2")->choices(), words(u"刘堃 刘梅 刘明"_s));
    press(Qt::Key_Return);
    EXPECT_EQ(text("Combo1"), u"000007"_s);
    EXPECT_TRUE(isEnabled("modify"));

    type("Combo_s1", u"000001");
    click("search");
    // Four texts joined: the sum is 全部 only if the first three boxes are empty and the scope is
    // back to the whole.
    EXPECT_EQ(text("Combo1") + text("Cont_2") + text("Combo_s2") + text("Combo_fw1"), u"全部"_s);
    EXPECT_EQ(usable(), u"search Combo_fw1 Combo_s1"_s);
    EXPECT_EQ(listed("employees"), namedLiu);

    // Nobody can bear a name that no table holds: the clerk is told so, and keeps what was typed.
    type("Combo_s2", u"刘䶮");
    desk.willBeTold(
        u"对不起，【员工姓名】中的字符【䶮】(U+4DAE)不在本系统使用的GBK字库中，本系统的资料中不会有这个字符");
    click("search");
    EXPECT_EQ(text("Combo_s2"), u"刘䶮"_s);
    EXPECT_EQ(listed("employees"), namedLiu);
}

TEST_F(ModifyScreen, SaysSoWhenTheEmployeeHasBeenDeletedMeanwhile)
{
    open<records::ModifyScreen>();
    edit(0);
    type("Cont_9", u"厂长");
    meanwhile([](dbf::Table& employees) { employees.removeRows({0, 1}); });
    desk.willBeTold(u"姓名为【徐强】的员工已不在本系统中");
    click("save");
    // What was typed stays in the form after the failed save, and the count of 10, two fewer than
    // 12, shows that no record was put back.
    EXPECT_EQ(text("Cont_9"), u"厂长"_s);
    EXPECT_EQ(store().employees().rowCount(), 10);

    desk.willBeTold(u"姓名为【刘堃】的员工已不在本系统中");
    // The list still offers the deleted 刘堃. Picking that row brings the notice and then a list
    // read anew.
    clickRow("employees", 1);
    EXPECT_EQ(listed("employees").size(), 10);
}

TEST_F(ModifyScreen, APhotoCanBeReplacedOnlyWhileEditing)
{
    writePicture(photoPath(u"徐强_000001.jpg"), "JPG");
    open<records::ModifyScreen>();
    clickRow("employees", 0);
    // Leaving the name while merely looking at a record must not offer the button for choosing a
    // photo.
    click("Text1");
    press(Qt::Key_Tab);
    EXPECT_FALSE(isVisible("Command_zpsj"));

    edit(0);
    press(Qt::Key_Tab);
    // The chosen file has the name of the one shown.
    const QString source = writePicture(outside() + u"/徐强_000001.jpg"_s, "JPG", Qt::red);
    desk.willChooseFile(source);
    click("Command_zpsj");
    EXPECT_EQ(readFile(photoPath(u"徐强_000001.jpg")), readFile(source));
}

} // namespace
} // namespace tolvenar::test
