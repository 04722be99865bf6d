/*
 * Drives the transfer screen as a clerk does, by clicks and keys, and compares what it shows with
 * what lands in the tables, the printouts and the workbooks. Questions and messages are announced
 * to the desk before the click that raises them. Most scenarios start from two recorded careers
 * and go between the recording page and the browsing page, which share one employee list. Day
 * counts rest on the fixture's clock, which stands at 2026.03.18.
 */
#include "support/folders.h"
#include "support/readers.h"
#include "support/typed_dates.h"
#include "support/workbooks.h"
#include "transfer/transfer_screen.h"
#include "transfer_fixture.h"
#include "ui/boxes.h"
#include "ui/list_view.h"

#include <QApplication>
#include <QDateEdit>
#include <QTest>

#include <cstring>

namespace tolvenar::test {
namespace {

namespace tables = store::tables;

// Shares its name with the class under test, which is therefore written transfer::TransferScreen.
class TransferScreen : public TransferTest {
protected:
    void openRegister() { open<transfer::TransferScreen>(); }
    void browse()
    {
        openRegister();
        showPage(u"员工调岗情况浏览");
    }

    // Joins the names in row order, so one comparison checks both who is listed and in what order;
    // an empty list gives an empty string.
    QString listed()
    {
        const auto* list = find<ui::ListView>("employees");
        QStringList names;
        for (int row = 0; row < list->rowCount(); ++row)
            names.append(list->text(row, 1));
        return names.join(u' ');
    }

    /// The six commands in their order, each as 1 or 0.
    QString enabledCommands()
    {
        // "101000", for example, means that only printAll and sheet can be used, the two commands
        // that need no chosen employee.
        QString states;
        for (const char* name : {"printAll", "printOne", "sheet", "card", "Cmd_xg1", "Cmd_xc1"})
            states += isEnabled(name) ? u'1' : u'0';
        return states;
    }

    void beginEdit()
    {
        // The answer has to be ready before the click, which raises the question.
        desk.willAnswerYes(u"的员工调岗资料进行修改吗？");
        click("Cmd_xg1");
    }
};

TEST_F(TransferScreen, RecordsTheInitialPostWithTheFirstTransferOnly)
{
    openRegister();
    EXPECT_EQ(find<ui::ListView>("employees")->rowCount(), 12);
    EXPECT_FALSE(isEnabled("days"));
    clickRow("employees", 0);
    EXPECT_FALSE(isEnabled("record"));
    // Without a recorded career the screen offers the first transfer, takes the current post from
    // the employee file and shows no day count.
    EXPECT_EQ(text("Text_cs1") + text("currentPost") + text("Label_zgts1"), u"第一次"_s + postOf(xu));

    type("currentPost", u"学徒");
    const auto typeDate = [this](const char* box, const QString& date) {
        find(box)->setFocus(Qt::TabFocusReason);
        // The keys go to whichever widget holds the focus after the box was given it, as they
        // would for a clerk.
        QTest::keyClicks(QApplication::focusWidget(), date);
    };
    typeDate("currentSince", u"2020/3/1"_s);
    type("newPost", u"数控车工");
    typeDate("newSince", u"2026.02.30"_s);
    type("newNotes", u"学徒期满，考核合格。");
    // The refusal comes before the question, which a date that is none would make pointless.
    desk.willBeTold(u"【调岗日期】中的【2026.02.30】不是日期"_s);
    click("record");
    // The focus is back in the refused box, so the next keys replace the wrong date without a
    // click.
    EXPECT_TRUE(find("newSince")->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), u"20260308"_s);
    EXPECT_EQ(text("employee/post"), u"数控车工"_s);
    desk.willAnswerNo(u"您确定要将姓名为【徐强】、员工编号为【000001】的员工调岗资料进行归档吗？");
    click("record");
    EXPECT_EQ(filed(u"姓名"), QString());
    desk.willAnswerYes(u"进行归档吗？");
    desk.willBeTold(u"姓名为【徐强】、员工编号为【000001】的员工调岗资料已经归档完毕！");
    click("record");
    EXPECT_EQ(filed(u"首次所在岗位") + filed(u"首次在岗时间") + postOf(xu), u"学徒2020.03.01数控车工"_s);
    EXPECT_FALSE(isEnabled("record"));

    // Recording ended the choice of employee. Typing a post makes the button usable again, but
    // there is nobody to record it for.
    type("newPost", u"班组长");
    desk.willBeTold(u"没有选择调岗的员工");
    click("record");

    clickRow("employees", 0);
    // The career now exists: 2026.03.08 to 2026.03.18 is 10 days. The initial post is stored, so
    // its box can no longer be changed.
    EXPECT_EQ(text("Text_cs1") + text("currentPost") + text("Label_zgts1"),
              u"第二次数控车工已在岗【10】天"_s);
    EXPECT_TRUE(find<QLineEdit>("currentPost")->isReadOnly());
    pick("newPost", postOf(liu));
    const QStringList offered = find<ui::ComboBox>("newPost")->choices();
    // The post just recorded is offered at the top of the choices, and once even though it occurs
    // in more than one place.
    EXPECT_EQ(offered.indexOf(u"数控车工"_s), 0);
    EXPECT_EQ(offered.count(u"数控车工"_s), 1);
    screenshot("transfer-recording");
    desk.willAnswerYes(u"进行归档吗？");
    desk.willBeTold(u"已经归档完毕！");
    click("record");
    // No date was typed for this transfer, so it gets the clock's today.
    EXPECT_EQ(filed(u"第三次所在岗位") + filed(u"第三次在岗时间"), postOf(liu) + u"2026.03.18"_s);
}

TEST_F(TransferScreen, ACharacterTheTablesCannotHoldIsNamedBeforeTheQuestion)
{
    openRegister();
    clickRow("employees", 0);
    const FolderImage before = imageOf(root());
    const std::pair<const char*, QStringView> boxes[] = {{"currentPost", u"【现工作岗位】"},
                                                         {"currentNotes", u"【在岗事项记录】"},
                                                         {"newPost", u"【新工作岗位】"},
                                                         {"newNotes", u"【调岗事项记录】"}};
    for (const auto& [box, where] : boxes) {
        // All four boxes are first set to text that can be stored, so that the character typed
        // next is the one fault and the message must name its box.
        for (const auto& [each, unused] : boxes)
            type(each, u"数控车工"_s);
        type(box, u"数控𠮷工");
        // The desk fails on the question, which must not come.
        desk.willBeTold(
            u"对不起，%1中的字符【𠮷】(U+20BB7)不在本系统使用的GBK字库中，无法保存！"_s.arg(where));
        click("record");
        // The button stays usable, so the clerk can mend the text and record again.
        EXPECT_TRUE(isEnabled("record")) << box;
    }
    EXPECT_THAT(differences(before, imageOf(root())), testing::IsEmpty());
}

TEST_F(TransferScreen, RecordingGoesByWhatIsStoredNow)
{
    recordTwoCareers();
    openRegister();
    clickRow("employees", 0);
    // A post is typed but not recorded, and then the employee's career is deleted on the other
    // page. Back here the screen must offer the first transfer again with the stored post 班组长, yet
    // keep the typed 主任.
    type("newPost", u"主任");
    showPage(u"员工调岗情况浏览");
    clickRow("employees", 0);
    desk.willAnswerYes(u"进行【删除】吗？");
    desk.willBeTold(u"已经从本系统中【删除】！");
    click("Cmd_xc1");
    showPage(u"员工调岗记录");
    EXPECT_EQ(text("Text_cs1") + text("currentPost") + text("newPost"), u"第一次班组长主任"_s);

    // The employee rows go without the screen being told, so recording has to look the employee up
    // again rather than rely on what was chosen.
    store::Transaction transaction(store());
    transaction.edit(tables::qirnxszk).removeRows({0, 1});
    transaction.commit();
    desk.willBeTold(u"已经不在员工档案中");
    click("record");

    type("days", u"300");
    EXPECT_EQ(listed(), u"刘堃"_s);
    clickRow("employees", 0);
    EXPECT_EQ(text("employee/name"), u"徐强"_s);
}

TEST_F(TransferScreen, TheDaysTypedAsTheyStandFilterTheListAgain)
{
    recordTwoCareers();
    // 陈平 changed post on the clock's today and so has 0 days there, which a filter of 5 leaves
    // out.
    recordCareer({u"000003", u"陈平"}, {posting(u"2020.03.01", u"学徒"), posting(u"2026.03.18", u"车工")});
    browse();
    type("days", u"5");
    press(Qt::Key_Return);
    EXPECT_EQ(listed(), u"徐强 刘堃"_s);
    showPage(u"员工调岗记录");
    showPage(u"员工调岗情况浏览");
    EXPECT_EQ(listed(), u"徐强 刘堃 陈平"_s);
    // Coming back showed everybody while the box kept its 5. Typing the same number must filter
    // again, although the value does not differ from before.
    type("days", u"5");
    press(Qt::Key_Tab);
    EXPECT_EQ(listed(), u"徐强 刘堃"_s);

    // The count starts at 1, and a command refuses a 0 left in the box.
    type("days", u"0");
    desk.willBeTold(u"对不起，【在岗天数】中的【0】不是1或更大的整数");
    click("printAll");
}

TEST_F(TransferScreen, BrowsesFiltersAndDeletes)
{
    recordTwoCareers();
    browse();
    EXPECT_EQ(text("Label_cs1") + enabledCommands(), u"共有【2】位员工调过岗。101000"_s);
    clickRow("employees", 0);
    EXPECT_EQ(text("Label_cs1") + enabledCommands(), u"【徐强】共已调过〖2〗次岗。111111"_s);
    // The first transfer ended with the second: 2023.03.01 to 2026.01.01 is 1037 days. The second
    // is still running, so it counts to today, 76 days.
    EXPECT_EQ(text("Page_cs1/post") + text("since") + text("Label_zgts1"),
              u"车工2023.03.01在本岗【1037】天"_s);
    screenshot("transfer-browsing");
    showPage(u"第二次");
    EXPECT_EQ(text("Label_zgts1"), u"已在岗【76】天"_s);
    clickRow("employees", 1);
    EXPECT_EQ(text("Page_cs1/post"), u"会计"_s);
    EXPECT_FALSE(find<QTabWidget>("Page_cs1")->isTabEnabled(1));

    // The number is a minimum that includes itself: 刘堃 with 365 days drops out at 366 and is
    // listed at 365, and 徐强 with 76 days joins at 76.
    for (const auto& [days, names] : {std::pair(u"366", u""), {u"365", u"刘堃"}, {u"76", u"徐强 刘堃"}}) {
        type("days", days);
        EXPECT_EQ(listed(), QStringView(names).toString());
    }

    desk.willAnswerNo(u"姓名为【刘堃】、员工编号为【000002】的员工调岗资料进行【删除】吗？\n提示：一旦删除");
    click("Cmd_xc1");
    // Each pass deletes the top row: first 徐强, which leaves 刘堃, then 刘堃, which leaves nobody. The
    // employee panel is empty after both, so a further delete has no one to act on.
    for (const QString& left : {u"刘堃"_s, QString()}) {
        clickRow("employees", 0);
        desk.willAnswerYes(u"进行【删除】吗？");
        desk.willBeTold(u"已经从本系统中【删除】！");
        click("Cmd_xc1");
        EXPECT_EQ(filed(u"姓名") + text("employee/name"), left);
        if (!left.isEmpty()) {
            desk.willBeTold(u"没有选择员工");
            click("Cmd_xc1");
        }
    }
    // Deleting a career clears the register but not the employee file, where the last post stays.
    EXPECT_EQ(enabledCommands() + postOf(xu), u"000000班组长"_s);
    EXPECT_TRUE(isVisible("Cont_wlljgts1"));
    screenshot("transfer-empty");
}

TEST_F(TransferScreen, SavesTheTabThatWasMadeEditable)
{
    recordTwoCareers();
    browse();
    clickRow("employees", 0);
    showPage(u"第二次");
    beginEdit();
    // While a tab is being edited the button reads 保存 and deleting is off.
    EXPECT_EQ(text("Cmd_xg1") + enabledCommands(), u"保存111110"_s);
    type("Page_cs1/post", u"工段长");
    type("since", u"2026.02.30");
    // Editing began on the second tab. Looking at the first must not change which transfer is
    // checked and saved.
    showPage(u"第一次");
    desk.willBeTold(u"【调岗日期】中的【2026.02.30】不是日期");
    click("Cmd_xg1");
    type("since", u"2026-2-3");
    // The initial post comes first in the register, so the second transfer's tab is stored in the
    // columns named 第三次.
    const QString before = filed(u"第三次所在岗位") + filed(u"第三次在岗事项记录");
    for (const auto& [box, where] : {std::pair("Page_cs1/post", u"【工作岗位】"_s),
                                     std::pair("Page_cs1/notes", u"【在岗事项记录】"_s)}) {
        const QString kept = text(box);
        type(box, kept + u"𠮷"_s);
        desk.willBeTold(
            u"对不起，%1中的字符【𠮷】(U+20BB7)不在本系统使用的GBK字库中，无法保存！"_s.arg(where));
        click("Cmd_xg1");
        // Putting the old text back leaves the next box as the sole fault.
        type(box, kept);
    }
    EXPECT_EQ(filed(u"第三次所在岗位") + filed(u"第三次在岗事项记录"), before);
    // Clicking the same employee again and visiting the other page must both leave the edit open,
    // and the save below still goes to the second transfer although the first tab is in front.
    clickRow("employees", 0);
    showPage(u"员工调岗记录");
    showPage(u"员工调岗情况浏览");
    showPage(u"第一次");
    desk.willBeTold(u"姓名为【徐强】、员工编号为【000001】的员工调岗资料修改并保存完毕！");
    click("Cmd_xg1");
    // The values of both careers are joined by "|". 刘堃 has no second transfer, so those parts are
    // empty.
    EXPECT_EQ(filed(u"第二次所在岗位") + filed(u"第三次所在岗位") + filed(u"第三次在岗时间"),
              u"车工|会计工段长|2026.02.03|"_s);
    EXPECT_EQ(postOf(xu) + text("employee/post") + text("Cmd_xg1"), u"工段长工段长修改"_s);

    beginEdit();
    type("Page_cs1/post", u"厂长");
    // Choosing another employee drops the unsaved 厂长 and makes the boxes read-only again.
    clickRow("employees", 1);
    EXPECT_EQ(text("Cmd_xg1") + postOf(xu) + postOf(liu), u"修改工段长会计"_s);
    EXPECT_TRUE(find<QLineEdit>("Page_cs1/post")->isReadOnly());

    // Emptying the one transfer of 刘堃 leaves nothing to edit, so the click must not turn the
    // button into 保存.
    transfer::TransferRegister(store()).correct(liu, 1, {});
    clickRow("employees", 1);
    EXPECT_TRUE(isVisible("Cont_wlljgts1"));
    click("Cmd_xg1");
    EXPECT_EQ(text("Cmd_xg1"), u"修改"_s);
}

TEST_F(TransferScreen, BothDatesOfARecordingTakeTheTypedDatesAndRefuseOtherTextsNamingTheirBox)
{
    openRegister();
    const QString table = store().path(tables::qirnrsdl.tableFile());
    for (int row = 0; const auto& [typed, stored] : typedDateCases) {
        SCOPED_TRACE(typed.toString().toStdString());
        clickRow("employees", row);
        // The row moves on after an accepted date only, because that employee then has a career
        // and the initial date can no longer be typed. The five accepted dates use rows 0 to 4,
        // which leaves row 11 free for the last check.
        type("newPost", u"车工");
        for (const char* box : {"currentSince", "newSince"}) {
            find(box)->setFocus(Qt::TabFocusReason);
            keys(QApplication::focusWidget(), std::strcmp(box, "newSince") == 0 ? typed : u"2020.03.01");
        }
        if (stored == nullptr) {
            desk.willBeTold(u"【调岗日期】中的【%1】不是"_s.arg(typed));
            click("record");
            EXPECT_TRUE(find("newSince")->hasFocus());
            press(Qt::Key_Escape);
            continue;
        }
        desk.willAnswerYes(u"进行归档吗？");
        desk.willBeTold(u"已经归档完毕！");
        click("record");
        const QList<QStringList> read = dbfread(table);
        // Row 0 of what dbfread returns holds the column names, so the first record is row 1.
        EXPECT_EQ(read.value(row + 1).value(onDisk(tables::qirnrsdl).columnIndex(u"第二次在岗时间")),
                  QLatin1String(stored));
        ++row;
    }
    clickRow("employees", 11);
    find("currentSince")->setFocus(Qt::TabFocusReason);
    keys(QApplication::focusWidget(), u"0099.12.31");
    type("newPost", u"车工");
    // The other date box is refused under its own name, with the permitted years.
    desk.willBeTold(u"【开始在本岗日期】中的【0099.12.31】不是1900年至3000年之间的日期");
    click("record");
}

TEST_F(TransferScreen, ACorrectedTabTakesTheTypedDatesAndKeepsADateLeftAsStored)
{
    // The year 50 could not be typed, but it is already stored. A save that changes just the post
    // must let it through and keep it.
    recordCareer(xu, {posting(u"2020.03.01", u"学徒"), posting(u"0050.01.01", u"车工")});
    browse();
    clickRow("employees", 0);
    showPage(u"第一次");
    EXPECT_EQ(text("since"), u"0050.01.01"_s);
    beginEdit();
    type("Page_cs1/post", u"钳工");
    desk.willBeTold(u"修改并保存完毕！");
    click("Cmd_xg1");
    EXPECT_EQ(filed(u"第二次所在岗位") + filed(u"第二次在岗时间"), u"钳工0050.01.01"_s);

    const QString table = store().path(tables::qirnrsdl.tableFile());
    for (const auto& [typed, stored] : typedDateCases) {
        SCOPED_TRACE(typed.toString().toStdString());
        const QString before = filed(u"第二次在岗时间");
        beginEdit();
        type("since", typed);
        if (stored == nullptr) {
            desk.willBeTold(u"【调岗日期】中的【%1】不是"_s.arg(typed));
            click("Cmd_xg1");
            EXPECT_EQ(filed(u"第二次在岗时间"), before);
            // The refusal leaves the edit open. A good date lets the pass end with a save, so the
            // next pass can begin a new edit; 1985-03-15 is then what the table holds.
            type("since", u"1985.03.15");
        }
        desk.willBeTold(u"修改并保存完毕！");
        click("Cmd_xg1");
        const QList<QStringList> read = dbfread(table);
        EXPECT_EQ(read.value(1).value(onDisk(tables::qirnrsdl).columnIndex(u"第二次在岗时间")),
                  QLatin1String(stored == nullptr ? "1985-03-15" : stored));
    }
}

TEST_F(TransferScreen, AnOpenEditCannotUndoARecordingMadeMeanwhile)
{
    recordCareer(xu, {posting(u"2020.03.01", u"学徒"), posting(u"2023.03.01", u"")});
    browse();
    clickRow("employees", 0);
    beginEdit();
    showPage(u"员工调岗记录");
    // The transfer gains a post and a new date while the edit is open. Returning must drop the
    // edit and show 车工, since saving the old boxes would overwrite the new recording.
    recordCareer(xu, {posting(u"2020.03.01", u"学徒"), posting(u"2026.03.01", u"车工")});
    showPage(u"员工调岗情况浏览");
    EXPECT_EQ(text("Cmd_xg1") + text("Page_cs1/post"), u"修改车工"_s);
}

TEST_F(TransferScreen, PrintsTheListOrTheEmployeeShownEvenIfFilteredOut)
{
    recordTwoCareers();
    browse();
    clickRow("employees", 0);
    // 徐强 with 76 days leaves the list, but stays the employee shown, and that is who printOne
    // prints.
    type("days", u"300");
    desk.willAnswerYes(u"姓名为【徐强】、员工编号为【000001】的员工调岗资料进行打印吗？");
    desk.willPrint(u"ygtgqk_dy");
    click("printOne");
    const QString one = desk.printouts.last().read().text();
    EXPECT_THAT(
        one, HasText(u"000001徐强男第一次车工2023.03.01在本岗【1037】天学徒期满，考核合格。第二次班组长"_s));
    EXPECT_THAT(one, testing::Not(HasText(u"刘堃"_s)));

    type("days", u"1");
    desk.willAnswerYes(u"您确定要将浏览到的员工调岗资料进行打印吗？");
    desk.willPrint(u"ygtgqk_dy");
    click("printAll");
    EXPECT_THAT(desk.printouts.last().read().text(), HasText(u"竞聘上岗2在职000002刘堃女第一次会计"_s));
}

TEST_F(TransferScreen, WritesTheSheetOfThoseListed)
{
    recordTwoCareers();
    // The type is 30 characters long, "x" and 29 times 类. The sheet is expected to show 24 of the
    // latter, 1 + 48 = 49 bytes in GBK, where another would need 51: the text is cut between
    // characters.
    addEmployee(u"7", u"王五", {{u"员工类别", u"x"_s + QString(29, u'类')}});
    recordCareer({u"7", u"王五"}, {{}, posting(u"", u"门卫")});
    browse();
    const Xlsx sheet = written("sheet", u"浏览到的员工调岗情况", u"员工调岗情况记录表"_s);
    // A title, the date, two heading rows and three employees.
    ASSERT_EQ(sheet.rows.size(), 7);
    EXPECT_EQ(sheet.at("A1") + sheet.at("A2"), u"员工调岗情况记录表形成日期：2026.03.18"_s);
    EXPECT_EQ(sheet.rows[2].first(9).join(u'|'),
              u"序号|员工类别|员工编号|姓名|性别|第一次调岗情况记录|||第二次调岗情况记录"_s);
    // Five transfers with three columns each follow the five columns about the employee, which
    // makes A to T.
    EXPECT_EQ(sheet.rows[3].join(QString()), u"工作岗位调岗时间调岗记录"_s.repeated(5));
    // The notes are broken after five full-width characters, which fill the ten places of the
    // column.
    EXPECT_EQ(sheet.rows[4].join(u'|'),
              u"1|离职|000001|徐强|男|车工|2023.03.01    在本岗【1037】天|学徒期满，\n考核合格。|"
              "班组长|2026.01.01    已在岗【76】天|竞聘上岗|||||||||"_s);
    EXPECT_EQ(sheet.at("B7") + sheet.at("G7"), u"x%1已在岗【0】天"_s.arg(QString(24, u'类')));
    EXPECT_EQ(sheet.merges.join(u' '),
              u"A1:T1 A2:T2 A3:A4 B3:B4 C3:C4 D3:D4 E3:E4 F3:H3 I3:K3 L3:N3 O3:Q3 R3:T3"_s);
    EXPECT_EQ(sheet.style("A1"), u"黑体 16 center center ----"_s);
    EXPECT_EQ(sheet.style("A2"), u"宋体 10 right center ----"_s);
    EXPECT_EQ(sheet.style("C5"), u"宋体 10 center distributed tttt @"_s);
    EXPECT_EQ(sheet.style("T7"), u"宋体 10 center distributed tttt"_s);
    EXPECT_EQ(sheet.widths, QList<double>{4} + QList<double>(19, 10));
    EXPECT_EQ(sheet.heights, (QList{0.6, 0.6, 1.0, 0.6, 0.6, 0.6, 0.6}));

    type("days", u"9999");
    // With nobody listed the workbook is still written, with its four rows above the data.
    EXPECT_EQ(written("sheet", u"浏览到的", u"员工调岗情况记录表"_s).rows.size(), 4);
}

TEST_F(TransferScreen, WritesTheCardOfTheEmployeeShownEvenIfFilteredOut)
{
    recordTwoCareers();
    browse();
    clickRow("employees", 0);
    type("days", u"300");
    const Xlsx card = written("card", u"姓名为【徐强】", u"员工调岗情况记录表（徐强）"_s);
    // Three rows at the top and three for each of the five transfers: 3 + 15 = 18.
    ASSERT_EQ(card.rows.size(), 18);
    EXPECT_EQ(card.rows[1].join(u'|'), u"员工类别：离职||||形成日期：2026.03.18|"_s);
    EXPECT_EQ(card.rows[2].join(u'|'), u"员工编号|000001|姓    名|徐强|性    别|男"_s);
    EXPECT_EQ(
        (card.rows[6] + card.rows[7] + card.rows[8]).join(u'|'),
        u"第二次调岗情况记录|岗位名称|班组长|||||调岗时间|2026.01.01    已在岗【76】天|||||调岗事项记录|竞聘上岗|||"_s);
    // Three merges at the top and four per transfer, one for its heading and one for each of its
    // rows: 3 + 20 = 23.
    EXPECT_EQ(card.merges.size(), 23);
    EXPECT_THAT(card.merges,
                testing::IsSupersetOf({u"A1:F1"_s, u"A2:D2"_s, u"E2:F2"_s, u"A16:A18"_s, u"C18:F18"_s}));
    EXPECT_EQ(card.style("A2"), u"宋体 10 left center ----"_s);
    EXPECT_EQ(card.style("B3"), u"宋体 10 center center tttt @"_s);
    EXPECT_EQ(card.style("C6"), u"宋体 10 center distributed tttt"_s);
    EXPECT_EQ(card.widths, (QList<double>{16, 12, 12, 12, 12, 7}));
    // The double height belongs to the row for notes, the third of each transfer.
    EXPECT_EQ(card.heights.first(7), (QList<double>{1, 1, 1, 1, 1, 2, 1}));
}

} // namespace
} // namespace tolvenar::test
