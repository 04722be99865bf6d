/*
 * Works the register screen as a clerk would, by clicks, typing and keys, and compares what it
 * shows with what the tables hold. A test adds documents, opens the screen on a kind and tells the
 * desk how to answer a box before the click that brings it up. Two buttons have a double role:
 * Cmd_pb1 starts a slip and then registers it, Cmd_xg1 starts a modification and then saves it, so
 * what a click does depends on the clicks before it. Stored values are read back from the tables,
 * not from the screen.
 */
#include "docreg/year_archive.h"
#include "register_fixture.h"
#include "support/readers.h"
#include "support/typed_dates.h"
#include "ui/boxes.h"

#include <QTest>
#include <QToolTip>

namespace tolvenar::test {
namespace {

using docreg::PhraseList;
constexpr Kind in = Kind::Incoming;
constexpr Kind out = Kind::Outgoing;

class RegisterScreen : public RegisterScreenTest {
protected:
    // Rows count from 0 in the order of the table, so a newly registered document is found after
    // those added before.
    Document stored(Kind kind, int row) { return documentAt(kind, onDisk(describe(kind).table), row); }
    QString choices(const char* name) { return find<ui::ComboBox>(name)->choices().join(u' '); }
    QAbstractItemModel* readers() { return find<QTableView>("Grid1")->model(); }

    // The date is left open in its cell, so the caller chooses how the entry ends: with Tab, or by
    // a click on the save button, which must take the date as typed.
    void sign(int row, QStringView name, QStringView date)
    {
        clickRow("Grid1", row);
        type("readerName", name);
        press(Qt::Key_Tab);
        type("readerDate", date);
    }
    // Answering no has two uses: to the question about going on it ends the registering after the
    // document is saved, to the question about updating it leaves the stored document as it was.
    void commit(QStringView answerNoTo)
    {
        desk.willAnswerNo(answerNoTo);
        click("Cmd_pb1");
    }
    // The text may be just a part of the message, such as 不能含有.
    void refused(const char* button, QStringView text)
    {
        desk.willBeTold(text);
        click(button);
    }
};

TEST_F(RegisterScreen, TheToolbarFollowsTheWork)
{
    // The last two characters serve as the key, giving the distinct keys 的函 and 通知.
    for (const QStringView title : {u"关于报送年度统计报表的函", u"关于召开全市工业经济运行分析会议的通知"})
        add(document(in, title.right(2), title));
    add(fullIncoming());
    launch();
    choose("Morvane");
    screenshot("docreg-start");
    click("incoming");
    EXPECT_EQ(text("heading") + text("listCaption") + text("Label_bt1") + text("Label_sl1"),
              u"Morvessa－【来文】【来文】文件列表示例机械厂文件批办单【3条】"_s);
    EXPECT_EQ(enabledButtons(), u"浏览 开始 整理"_s);
    EXPECT_FALSE(isEnabled("Cmd_s1") || isEnabled("Cmd_x1"));

    // Modifying, deleting, exporting and printing need a chosen document, so their buttons join
    // the others only now. Cmd_s1 stays disabled because the first row has nothing before it.
    clickRow("List1", 0);
    EXPECT_EQ(enabledButtons(), u"浏览 开始 整理 修改 删除 输出 打印"_s);
    EXPECT_FALSE(isEnabled("Cmd_s1"));
    click("Cmd_xg1");
    EXPECT_EQ(enabledButtons(), u"保存"_s);
    type("Edit1", u"不会保存");
    // Moving on gives up the modification: two steps from the first row reach 3/3, the text box is
    // read-only again and the button reads 修改, with no question asked.
    click("Cmd_x1");
    click("Cmd_x1");
    EXPECT_EQ(text("Label_sl1") + text("Text1") + text("Cmd_xg1"), u"【3/3条】202600007修改"_s);
    EXPECT_TRUE(isEnabled("Cmd_s1") && !isEnabled("Cmd_x1") && find<QLineEdit>("Text1")->isReadOnly());
    // The document has four sign-offs, so the grid grows beyond the two rows of the settings
    // instead of cutting readers off.
    EXPECT_EQ(readers()->rowCount(), 4);
    screenshot("docreg-incoming-shown");

    click("Cmd_pb1");
    EXPECT_EQ(enabledButtons(), u"浏览 批办 整理"_s);
    desk.willAnswerYes(u"进行整理吗？");
    desk.willBeTold(u"系统文件整理完毕！");
    click("Cmd_zl1");
    EXPECT_EQ(enabledButtons(), u"浏览 开始 整理"_s);
    // The tidying changes the row order: the documents were added with the keys 的函, 通知, 202600007
    // and now stand as 通知, 的函, 202600007.
    EXPECT_EQ(
        entriesOf("List1"),
        u"关于召开全市工业经济运行分析会议的通知 关于报送年度统计报表的函 关于开展春季安全生产大检查的通知"_s);

    // The box was ticked by the choice of incoming documents. Clicking it clears the choice, and
    // with no kind chosen no button is enabled.
    click("Check_lw1");
    EXPECT_EQ(enabledButtons() + text("Label_sl1"), u"【0条】"_s);
    EXPECT_TRUE(isVisible("Cont_lw1"));
    click("Check_fw1");
    EXPECT_EQ(enabledButtons() + text("Label_bt1"), u"浏览 开始 整理示例机械厂发文处理单"_s);
}

TEST_F(RegisterScreen, RegistersIncomingDocumentsOneAfterAnother)
{
    add(fullIncoming());
    docreg::addPhrase(store(), PhraseList::Handling, u"请领导阅示。"_s);
    openOn(in);
    click("Cmd_pb1");
    // The number offered follows the stored 202600007, the recipient comes from the basic data,
    // and the senders to choose from come from stored documents.
    EXPECT_EQ(text("Text1") + text("Combo2") + choices("Combo1"), u"202600008孙文书市安全生产委员会办公室"_s);

    refused("Cmd_pb1", u"来文没有文件【标题】，不能批办！");
    EXPECT_TRUE(find("Edit1")->hasFocus());
    // The spaces at both ends are not stored, as the expected title further down shows.
    type("Edit1", u" 关于做好防汛工作的通知 ");
    type("Combo1", u"市水利局");
    // A picked phrase takes the place of the text in the box and is not added to it.
    type("Edit2", u"会被替换");
    pick("Combo3", u"请领导阅示。");
    sign(1, u"钱▲★进", u"2026.2.30");
    // The name with ▲★ passes as long as the date is wrong, so the date is refused first. With a
    // good date the name is refused, because that mark parts name and date in the stored text.
    refused("Cmd_pb1", u"【第2行钱▲★进的阅办日期】中的【2026.2.30】不是日期");
    sign(1, u"钱▲★进", u"2026.3.9");
    refused("Cmd_pb1", u"不能含有");
    sign(1, u"钱进", u"2026.3.9");
    press(Qt::Key_Tab);
    EXPECT_TRUE(find("Edit4")->hasFocus());
    clickRow("Grid1", 0);
    EXPECT_THAT(choices("readerName"), HasText(u"王建国 李秀英 张伟 赵敏"_s));
    // The names offered come from the stored sign-offs. Three steps down reach 张伟, who gets no
    // date and is therefore stored with the blank one.
    for (int step = 0; step < 3; ++step)
        press(Qt::Key_Down);
    // Month 2 and day 30 are each within their box's range, so the refusal can only come from
    // looking at the date as a whole.
    type("Spinner5", u"2");
    type("Spinner6", u"30");
    refused("Cmd_pb1", u"没有【2026年2月30日】这一天");
    type("Spinner6", u"28");
    click("Cmd_gdbh1");
    screenshot("docreg-incoming-registering");
    clickRow("numbers", 0);
    EXPECT_FALSE(isVisible("numbers"));

    desk.willAnswerYes(u"来件编号为【202600008】的来文已经批办完毕！\n您想继续【批办】吗？");
    click("Cmd_pb1");
    // The typed 2026.3.9 is stored with two-digit month and day. The received date was left alone
    // and is the default, 18 March; the sent date is the one typed.
    Document expected = document(in, u"202600008", u"关于做好防汛工作的通知",
                                 {{u"归卷号", u"0012"},
                                  {u"文件号", u""},
                                  {u"来文单位", u"市水利局"},
                                  {u"拟办意见", u"请领导阅示。"},
                                  {u"领导批示", u""},
                                  {u"阅办签字", u"张伟▲★.  .\n钱进▲★2026.03.09"},
                                  {u"办理情况", u""},
                                  {u"备注", u"1、请不要从夹内抽取文件  2、请不要横传  3、办理完毕请交回"},
                                  {u"收件人", u"孙文书"}});
    expected.dates = {{u"来文时间"_s, {2026, 3, 18}}, {u"发文时间"_s, {2026, 2, 28}}};
    EXPECT_EQ(stored(in, 1).texts, expected.texts);
    EXPECT_EQ(stored(in, 1).dates, expected.dates);

    // The readers, the dates, the remarks and the recipient are carried over.
    EXPECT_EQ(text("Text1") + text("Label_sl1") + text("Edit1"), u"202600009【2条】"_s);
    type("Edit1", u"第二件");
    commit(u"您想继续【批办】吗？");
    for (const QString& column : {u"归卷号"_s, u"来文单位"_s, u"拟办意见"_s})
        expected.texts[column] = QString();
    // insert replaces the values of equal keys, so the number and title of the second document
    // take the place of the first one's while the carried texts stay.
    expected.texts.insert(document(in, u"202600009", u"第二件").texts);
    EXPECT_EQ(stored(in, 2).texts, expected.texts);
    EXPECT_EQ(stored(in, 2).dates, expected.dates);
    EXPECT_EQ(enabledButtons() + choices("Combo2"), u"浏览 开始 整理孙文书"_s);
}

// Enter ends a cell as Tab does, however fast the keys come, and a cell that is reached is typed over.
TEST_F(RegisterScreen, EachReaderTypedAheadGoesToItsOwnCell)
{
    constexpr int readerCount = 16;
    setReaderCount(readerCount);
    openOn(in);
    click("Cmd_pb1");
    type("Edit1", u"通知");
    // The first row is filled beforehand so that the keys typed ahead have something to replace;
    // if they were added to it, the first name would come out wrong.
    sign(0, u"钱进", u"2026.3.9");
    clickRow("Grid1", 0);
    QString keys;
    QStringList signOff;
    // Reader 1 types R1CCC and 2026.2.11, stored as 2026.02.11; reader 12 wraps round to month 1
    // with day 22. The days end at 26, so each date exists in its month.
    for (int reader = 1; reader <= readerCount; ++reader) {
        const QString name = u"R%1CCC"_s.arg(reader);
        keys += name + u"\n2026.%1.%2\n"_s.arg(reader % 12 + 1).arg(reader + 10);
        signOff.append(
            u"%1▲★2026.%2.%3"_s.arg(name).arg(reader % 12 + 1, 2, 10, QChar(u'0')).arg(reader + 10));
    }
    typeAhead(keys);
    EXPECT_TRUE(find("Edit4")->hasFocus());
    screenshot("docreg-readers-typed-ahead");

    commit(u"您想继续【批办】吗？");
    // The first row that dbfread gives holds the column names, so value(1) is the first document;
    // value(10) is its sign-off text.
    EXPECT_EQ(dbfread(store().path(describe(in).table.tableFile())).value(1).value(10), signOff.join(u'\n'));
}

TEST_F(RegisterScreen, AReaderDateTakesTheTypedDatesRefusesOtherTextsByRowAndKeepsWhatWasStored)
{
    Document signed_ = fullIncoming();
    // Neither date has the form the screen would write itself: one has the year 50, the other has
    // text behind it. Saving without touching them must leave both as they are.
    const QString signOff = u"王建国▲★0050.01.01\n李秀英▲★2026.12.28备注"_s;
    signed_.texts[u"阅办签字"_s] = signOff;
    add(signed_);
    openOn(in);
    clickRow("List1", 0);
    EXPECT_EQ(readers()->index(0, 1).data().toString() + u'|' + readers()->index(1, 1).data().toString(),
              u"0050.01.01|2026.12.28备注"_s);
    const auto save = [this] {
        desk.willBeTold(u"编号为【202600007】的");
        click("Cmd_xg1");
    };
    click("Cmd_xg1");
    save();
    const QString table = store().path(describe(in).table.tableFile());
    EXPECT_EQ(dbfread(table).value(1).value(10), signOff);

    for (const auto& [typed, stored] : typedDateCases) {
        SCOPED_TRACE(typed.toString().toStdString());
        clickRow("List1", 0);
        click("Cmd_xg1");
        sign(1, u"李秀英", typed);
        // A case without a stored date is one that must be refused. The cell is then emptied so
        // that the save can go through, which stores the blank date.
        if (stored == nullptr) {
            refused("Cmd_xg1", u"【第2行李秀英的阅办日期】中的【%1】不是"_s.arg(typed));
            sign(1, u"李秀英", u"");
        }
        save();
        const QString date = stored == nullptr ? u".  ."_s : QString::fromLatin1(stored).replace(u'-', u'.');
        // The first reader's odd date is compared again each time, as a change to the second row
        // must not rewrite the first.
        EXPECT_EQ(dbfread(table).value(1).value(10), u"王建国▲★0050.01.01\n李秀英▲★"_s + date);
    }
}

// Typed slowly, too; the date then is no date, and is left to be put right.
TEST_F(RegisterScreen, EnterMovesOnFromAReaderSlowlyTypedOver)
{
    openOn(in);
    click("Cmd_pb1");
    sign(0, u"钱进", u"2026.3.9");
    clickRow("Grid1", 0);
    for (const QStringView keys : {u"EEE", u"\n", u"FFF"}) {
        typeAhead(keys);
        // qWait keeps the event loop running, so the screen handles one entry fully before the
        // next comes.
        QTest::qWait(300);
    }
    press(Qt::Key_Tab);
    EXPECT_EQ(readers()->index(0, 0).data().toString() + u'|' + readers()->index(0, 1).data().toString(),
              u"EEE|FFF"_s);

    // Coming back from below, the clerk is in the last cell.
    find("Edit4")->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Backtab);
    typeAhead(u"2026.1.2\n");
    // The settings give two readers, so the last cell is the date in row 1. Enter completes the
    // date to two digits and leaves the grid, as there is no further cell.
    EXPECT_EQ(readers()->index(1, 1).data().toString(), u"2026.01.02"_s);
    EXPECT_TRUE(find("Edit4")->hasFocus());
}

TEST_F(RegisterScreen, AsksBeforeAnOutgoingNumberIsOverwritten)
{
    add(fullOutgoing());
    openOn(out);
    EXPECT_EQ(text("Edit9"), u"周厂长"_s);
    clickRow("List1", 0);
    screenshot("docreg-outgoing-shown");
    click("Cmd_pb1");
    // The slip is started while a document is shown and takes over its 王建国, not the 周厂长 of the
    // settings seen before.
    EXPECT_EQ(text("Edit9") + text("Text2") + text("Text3") + choices("Combo2"), u"王建国0内部"_s);
    type("Text3", u"新1号");
    type("Edit1", u"初稿");
    type("Edit6", u"会被替换");
    type("Combo4", u"已核");
    desk.willAnswerYes(u"文件编号为【新1号】的文件已经批办完毕！");
    click("Cmd_pb1");
    // The text typed in Combo4 has replaced what stood in Edit6.
    EXPECT_EQ(stored(out, 1).texts[u"核稿意见"_s], u"已核"_s);

    click("Cmd_yybh1");
    EXPECT_EQ(entriesOf("numbers"), u"机厂[2026]3/1号 新1号"_s);
    screenshot("docreg-outgoing-registering");
    clickRow("numbers", 1);
    type("Edit1", u"定稿");
    // Two questions follow one click, in this order: whether to update the document that has the
    // number, then whether to go on.
    desk.willAnswerYes(u"文件编号为【新1号】的文件，已经批办了！\n您想将内容进行【更新】吗？");
    desk.willAnswerYes(u"您想继续【批办】吗？");
    click("Cmd_pb1");
    type("Text3", u"新1号");
    type("Edit1", u"不要的");
    // A refused update also ends the registering, so there is no second question. 定稿 remains
    // stored and the slip is empty but for the default 周厂长.
    commit(u"您想将内容进行【更新】吗？");
    EXPECT_EQ(contentOf(store(), out), u"机厂[2026]3/1号:关于调整夏季作息时间的通知 新1号:定稿"_s);
    EXPECT_EQ(text("Cmd_pb1") + text("Text3") + text("Edit1") + text("Edit9"), u"开始周厂长"_s);
}

TEST_F(RegisterScreen, DecliningAnUpdateLeavesASlipThatPassesForNoDocument)
{
    add(fullIncoming());
    openOn(in);
    click("Cmd_pb1");
    type("Edit1", u"甲");
    type("Edit5", u"请阅后交回");
    sign(0, u"钱进", u"2026.3.9");
    type("Spinner3", u"9");
    desk.willAnswerYes(u"您想继续【批办】吗？");
    click("Cmd_pb1");
    // Shows that reader and day really were carried over; otherwise the check below, that
    // declining clears them, would prove nothing.
    ASSERT_EQ(readers()->index(0, 0).data().toString() + text("Spinner3"), u"钱进9"_s);

    type("Text1", u"202600007");
    type("Edit1", u"不会保存");
    type("Combo1", u"市水利局");
    commit(u"您想将内容进行【更新】吗？");
    EXPECT_EQ(stored(in, 0).texts, fullIncoming().texts);
    // Empty where a document would speak, today's dates, no readers; the remarks go on to the next one.
    EXPECT_EQ(text("Text1") + text("Edit1") + text("Combo1") + readers()->index(0, 0).data().toString(),
              QString());
    // The days are back at their defaults: 18 for the received date in place of the carried 9, and
    // 13 for the sent date.
    EXPECT_EQ(text("Spinner3") + u' ' + text("Spinner6") + u' ' + text("Combo2") + u' ' + text("Edit5"),
              u"18 13 孙文书 请阅后交回"_s);
    EXPECT_EQ(enabledButtons() + text("Label_sl1"), u"浏览 开始 整理【2条】"_s);
}

TEST_F(RegisterScreen, ACharacterTheTablesCannotHoldIsNamedBeforeTheUpdateQuestion)
{
    add(fullIncoming());
    openOn(in);
    click("Cmd_pb1");
    type("Text1", u"202600007");
    type("Edit1", u"通知");
    // The image is compared at the end, since a refusal must leave the files untouched, not just
    // the document.
    const FolderImage before = imageOf(root());
    // The desk fails on the update question, which must not come.
    const std::pair<const char*, QStringView> boxes[] = {
        {"Text3", u"【文件号】"},   {"Combo1", u"【来文单位】"}, {"Edit1", u"【文件标题】"},
        {"Edit2", u"【拟办意见】"}, {"Combo2", u"【收件人】"},
    };
    for (const auto& [box, where] : boxes) {
        const QString kept = text(box);
        type(box, kept + u"𠮷"_s);
        refused("Cmd_pb1",
                u"对不起，%1中的字符【𠮷】(U+20BB7)不在本系统使用的GBK字库中，无法保存！"_s.arg(where));
        // The good text is put back so that the next refusal can only be about the next box.
        type(box, kept);
    }
    // The character lies outside the basic plane and takes two UTF-16 units, yet the message must
    // show it whole, with its one code point.
    sign(0, u"钱𠮷", u"2026.3.9");
    refused("Cmd_pb1", u"对不起，【阅办签字】中的字符【𠮷】(U+20BB7)不在本系统使用的GBK字库中，无法保存！");
    EXPECT_THAT(differences(before, imageOf(root())), testing::IsEmpty());
}

TEST_F(RegisterScreen, AModificationAfterAResetKeepsWhatWasStored)
{
    // A document without a sent date must come through a modification without one, and not pick up
    // the default date of a new slip.
    Document undated = fullIncoming();
    undated.dates[u"发文时间"_s] = {};
    for (const Document& original : {undated, fullOutgoing()}) {
        const char* const keyBox = original.kind == in ? "Text1" : "Text3";
        add(original, 2024);
        // A second document holds the number 别的, which the first one then tries to take.
        add(document(original.kind, u"别的"));
        openOn(original.kind);
        clickRow("List1", 0);
        desk.willAnswerNo(u"进行打印吗？");
        // The print button is used first, even though printing is declined: the modification after
        // it must still reach the document that was shown.
        click("Cmd_dy1");

        click("Cmd_xg1");
        type(keyBox, u"别的");
        refused("Cmd_xg1", u"已经被其他文件使用");
        type(keyBox, QString(51, u'长'));
        refused("Cmd_xg1", u"太长");
        type(keyBox, u"新号");
        // The message names the number the document had before, not the new one.
        desk.willBeTold(u"编号为【%1】的"_s.arg(original.key()));
        click("Cmd_xg1");

        Document expected = original;
        expected.texts[describe(original.kind).keyColumn] = u"新号"_s;
        EXPECT_EQ(stored(original.kind, 0).texts, expected.texts);
        EXPECT_EQ(stored(original.kind, 0).dates, expected.dates);
        // Saving a modification renews the processing time, which was in 2024, so the document now
        // belongs to the year of the clock.
        EXPECT_EQ(onDisk(describe(original.kind).table).dateTime(0, 0), clock.time);
        EXPECT_EQ(enabledButtons(), QString());
        closeScreen();
    }
}

TEST_F(RegisterScreen, DefaultsWaitForTheNextDocument)
{
    const auto dayRecipientAndReader = [this] {
        return text("Spinner3") + text("Combo2") + readers()->index(0, 0).data().toString();
    };
    add(fullIncoming());
    openOn(in);
    clickRow("List1", 0);
    desk.willAnswerNo(u"进行打印吗？");
    click("Cmd_dy1");
    EXPECT_EQ(dayRecipientAndReader(), u"2陈静王建国"_s);

    click("Cmd_xg1");
    desk.willBeTold(u"修改并保存完毕");
    click("Cmd_xg1");
    // Going to the other kind and back must not bring in the defaults either; starting a slip
    // does, with day 18, 孙文书 and no reader.
    click("Check_fw1");
    click("Check_lw1");
    EXPECT_EQ(dayRecipientAndReader(), u"2陈静王建国"_s);

    click("Cmd_pb1");
    EXPECT_EQ(dayRecipientAndReader(), u"18孙文书"_s);
}

TEST_F(RegisterScreen, SlipDatesAreTheOnesTypedOrRefusedByTheirBox)
{
    const auto column = [this](QStringView name) {
        const QList<QStringList> rows = dbfread(store().path(describe(in).table.tableFile()));
        // The column is looked up by its name in the first row, and the value is taken from the
        // first document.
        return rows.value(1).value(rows.front().indexOf(name));
    };
    openOn(in);
    click("Cmd_pb1");
    type("Edit1", u"关于做好防汛工作的通知");
    const std::tuple<const char*, QStringView, QStringView> refusals[] = {
        {"Spinner1", u"85", u"【来文时间】中的年份【85】不是1900到3000之间的整数"},
        {"Spinner2", u"1O", u"【来文时间】中的月份【1O】不是1到12之间的整数"},
        {"Spinner4", u"2026年", u"【发文时间】中的年份【2026年】不是1900到3000之间的整数"},
        {"Spinner6", u"32", u"【发文时间】中的日【32】不是1到31之间的整数"},
    };
    for (const auto& [box, typed, refusal] : refusals) {
        typeRefused(box, typed, "Cmd_pb1", refusal);
        // Comparing two char pointers would compare addresses, hence the string_view.
        if (box == std::string_view("Spinner1")) {
            find("Edit1")->setFocus(Qt::MouseFocusReason);
            screenshot("docreg-year-refused");
            // The focus has to return to the box, because Escape must reach it to undo the refused
            // text. The months and days saved below are the defaults again, so nothing of the
            // refused input stayed.
            find(box)->setFocus(Qt::MouseFocusReason);
        }
        press(Qt::Key_Escape);
    }
    type("Spinner1", u"1985");
    type("Spinner4", u"2026");
    desk.willAnswerNo(u"您想继续【批办】吗？");
    click("Cmd_pb1");
    EXPECT_EQ(column(u"来文时间") + u' ' + column(u"发文时间"), u"1985-03-18 2026-03-13"_s);

    // The search takes the date typed as the one shown, and refuses a year it cannot take.
    click("Cmd_ll1");
    click("Check4");
    type("Spinner4", u"1985");
    type("Spinner5", u"3");
    press(Qt::Key_Return);
    EXPECT_EQ(text("Label_sl1"), u"【1条】"_s);
    click("Cmd_ll1");
    click("Check3");
    type("Spinner1", u"185");
    // Enter reports the bad year in a tooltip, the search button in a box. After both the panel
    // stays open for another try.
    press(Qt::Key_Return);
    EXPECT_THAT(QToolTip::text(), HasText(u"【按批办时间】中的年份【185】不是1900到3000之间的整数"_s));
    desk.willBeTold(u"【按批办时间】中的年份【185】");
    click("search");
    EXPECT_TRUE(isVisible("Cont_ll1"));
}

TEST_F(RegisterScreen, NoStrayValueGetsIntoAModification)
{
    Document undated = fullOutgoing();
    undated.dates.clear();
    add(undated);
    docreg::addPhrase(store(), PhraseList::Review, u"退回。"_s);
    openOn(out);
    clickRow("List1", 0);
    click("Cmd_xg1");

    pick("Combo4", u"退回。");
    type("Edit6", u"");
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    // Moving the focus on must not bring back the phrase picked earlier, as the clerk has emptied
    // the text.
    EXPECT_EQ(text("Edit6"), QString());

    // A two-digit year is refused, not completed to 2026, even though month and day are good.
    type("Spinner1", u"26");
    type("Spinner2", u"3");
    type("Spinner3", u"1");
    refused("Cmd_xg1", u"【拟稿日期】中的年份【26】不是1900到3000之间的整数");
}

TEST_F(RegisterScreen, ADeletedDocumentIsSaidToBeGone)
{
    add(document(in, u"1", u"甲"));
    add(document(in, u"2", u"乙"));
    openOn(in);
    clickRow("List1", 0);
    desk.willAnswerNo(u"您确定要删除\n  来文编号为〖1〗\n  来文标题为〖甲〗\n  该来文的全部信息资料吗？");
    click("Cmd_xc1");
    // Answering no leaves both documents in place; the second click asks again.
    EXPECT_EQ(text("Label_sl1"), u"【2条】"_s);
    desk.willAnswerYes(u"您确定要删除");
    desk.willBeTold(u"来文编号为〖1〗\n来文标题为〖甲〗\n该来文的全部信息资料已经从系统中【删除】！");
    click("Cmd_xc1");

    // The deleted document is still on the slip and its buttons can still be pressed. Document 2
    // has moved into its row, so acting by row number would change, delete or print the wrong one.
    for (const char* button : {"Cmd_xg1", "Cmd_xc1", "Cmd_xq1", "Cmd_dy1"})
        refused(button, u"来文编号为【1】的来文已经不存在");
    EXPECT_EQ(contentOf(store(), in) + entriesOf("List1"), u"2:乙乙"_s);
}

TEST_F(RegisterScreen, EachSearchConditionLooksAtItsOwnColumns)
{
    struct Case {
        Kind kind;
        const char* tick;
        const char* box;
        QStringView hit;
        QStringView miss;
    };
    // A miss is a text from elsewhere in the document, so a search in the wrong column would find
    // it. For example, 15号 stands in 文件号 and 00007 in the document's own number; each is the
    // other's miss.
    const Case cases[] = {
        {in, "Check1", "Combo1", u"15号", u"00007"},  {in, "Check2", "Combo2", u"00007", u"15号"},
        {in, "Check5", "Combo3", u"春季", u"厂长"},   {in, "Check6", "Combo4", u"委员会", u"春季"},
        {in, "Check9", "Combo6", u"厂长", u"同意"},   {in, "Check13", "Combo10", u"李秀英", u"20260302"},
        {out, "Check1", "Combo1", u"3/1", u"夏季"},   {out, "Check8", "Combo5", u"五月", u"夏季"},
        {out, "Check10", "Combo7", u"印发", u"已核"}, {out, "Check11", "Combo8", u"刘洋", u"王建国"},
        {out, "Check12", "Combo9", u"行政", u"夏季"}, {out, "Check13", "Combo10", u"时间表", u"25"},
    };
    add(fullIncoming());
    add(fullOutgoing());
    openOn(in);
    for (const Case& each : cases) {
        // The incoming cases come first, so one change of kind is enough for the whole table.
        if (each.kind == out && !find<QCheckBox>("Check_fw1")->isChecked())
            click("Check_fw1");
        for (const QStringView word : {each.hit, each.miss}) {
            click("Cmd_ll1");
            click(each.tick);
            type(each.box, word);
            click("search");
            EXPECT_EQ(text("Label_sl1"), word == each.hit ? u"【1条】"_s : u"【0条】"_s) << word.toString();
        }
    }
    click("Cmd_ll1");
    // The numbers offered are those of the chosen kind; the incoming number is not among them.
    EXPECT_EQ(choices("Combo1"), u"机厂[2026]3/1号"_s);
    EXPECT_FALSE(isEnabled("Check2") || isEnabled("Check_gdf1") || isEnabled("Cmd_ll1"));
    click("back");

    click("Check_lw1");
    click("Cmd_ll1");
    click("Check6");
    click("Check7");
    type("Combo4", u"委员会");
    click("search");
    EXPECT_EQ(text("Label_sl1"), u"【0条】"_s);

    // A character that no table holds: the clerk is told why nothing can be found, and the panel stays.
    click("Cmd_ll1");
    click("Check5");
    type("Combo3", u"春䶮");
    desk.willBeTold(
        u"对不起，【按文件标题】中的字符【䶮】(U+4DAE)不在本系统使用的GBK字库中，本系统的资料中不会有这个字符");
    click("search");
    EXPECT_TRUE(isVisible("Cont_ll1"));
    EXPECT_EQ(text("Combo3"), u"春䶮"_s);
}

// Wherever the clerk is on the search panel, Enter searches, once; on "返回" it goes back.
TEST_F(RegisterScreen, EnterOnTheSearchPanelSearches)
{
    add(fullIncoming());
    add(document(in, u"202600008", u"关于夏季防汛的通知"));
    openOn(in);
    const auto enterIn = [&](const char* tick, const char* box, QStringView typed,
                             const char* focus = nullptr) {
        click("Cmd_ll1");
        click(tick);
        if (!typed.isEmpty())
            type(box, typed);
        find(focus ? focus : box)->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Return);
        // The word open stands for a panel that did not close and can match none of the expected
        // counts.
        return isVisible("Cont_ll1") ? u"open"_s : text("Label_sl1");
    };
    EXPECT_EQ(enterIn("Check5", "Combo3", u"夏季"), u"【1条】"_s);
    EXPECT_EQ(enterIn("Check2", "Combo2", u"00007"), u"【1条】"_s);
    // The search by processing time runs with the date the panel offers, whereas both documents
    // were processed on 15 June, so none is found.
    EXPECT_EQ(enterIn("Check3", "Spinner1", {}), u"【0条】"_s);
    EXPECT_EQ(enterIn("Check7", "Check7", {}), u"【2条】"_s);
    // Going back leaves the two documents of the search before. Had Enter searched, the typed 夏季
    // would have left one.
    EXPECT_EQ(enterIn("Check5", "Combo3", u"夏季", "back"), u"【2条】"_s);
}

TEST_F(RegisterScreen, AnArchivedDocumentCanBePrintedButNotChanged)
{
    add(fullIncoming(), 2024);
    docreg::archiveYear(store(), 2024, noClashExpected);
    // A damaged archive of another year must be reported by its file name and must not keep the
    // search from finding the document of 2024. The folder's name is spelt here in another case
    // than WjGd_2023年.
    writeFile(root() + u"/wjgd_2020年/MORVDB_GLZK_LW.DBF"_s, "damaged");
    openOn(in);
    click("Cmd_ll1");
    click("Check_gdf1");
    click("Check4");
    // The document came on 2 March and the panel starts from the 18th, so it takes a search by
    // month to find it.
    click("Optiongroup2/byMonth");
    screenshot("docreg-search");
    desk.willBeTold(u"MORVDB_GLZK_LW.DBF");
    click("search");
    EXPECT_EQ(enabledButtons() + text("Edit5") + text("Combo2"), u"浏览 开始"_s);
    EXPECT_EQ(readers()->rowCount(), 0);

    clickRow("List1", 0);
    // Printing twice shows that the document stays at hand after the list has gone back to 0,
    // still without the buttons for modifying and deleting.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(enabledButtons(), u"浏览 开始 输出 打印"_s);
        desk.willAnswerYes(u"您确定将该文件资料进行打印吗？");
        desk.willPrint(u"mrvs_lwdy");
        click("Cmd_dy1");
        EXPECT_THAT(desk.printouts.last().read().text(), HasText(u"2026年3月2日"_s));
        EXPECT_EQ(text("Label_sl1"), u"【0条】"_s);
    }
}

TEST_F(RegisterScreen, AnyReaderCountWorks)
{
    // The two extremes are a slip without readers and one with 999,999 rows.
    for (const int count : {0, 999'999}) {
        setReaderCount(count);
        openOn(in);
        click("Cmd_pb1");
        EXPECT_EQ(readers()->rowCount(), count);
        // count is one past the last row, so count - 1 is filled, and none before it.
        if (count > 0)
            sign(count - 1, u"末位", u"");
        type("Edit1", u"通知");
        commit(u"您想继续【批办】吗？");

        // The condition serves as the row number: 0 for the document of the first round, 1 for
        // that of the second.
        clickRow("List1", count > 0);
        EXPECT_EQ(readers()->rowCount(), std::max(count, 1));
        // Empty rows are not stored, so the reader typed in the last row comes back in row 0, and
        // the grid is filled up to the count again. With a count of 0 one empty row is shown.
        EXPECT_EQ(readers()->index(0, 0).data().toString(), count > 0 ? u"末位"_s : QString());
        desk.willAnswerYes(u"形成Excel编辑文件吗？");
        desk.willChooseFolder(outside());
        desk.willBeTold(u"编辑用文件形成完毕！");
        click("Cmd_xq1");
        closeScreen();
    }
}

TEST_F(RegisterScreen, SettingsReachTheSlips)
{
    open<docreg::RegisterScreen>();
    click("settings");
    EXPECT_TRUE(find<QLineEdit>("organisation")->isReadOnly());
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, {}, {});
    // The name can be typed only after a right click on the save button, which is sent here
    // directly. Saving makes the box read-only again.
    QApplication::sendEvent(find("saveBasicData"), &rightClick);
    type("organisation", u" 红星农场 ");
    type("readerCount", u"5");
    screenshot("docreg-settings-basic");
    click("saveBasicData");
    EXPECT_TRUE(find<QLineEdit>("organisation")->isReadOnly());

    showPage(u"拟办意见初始内容");
    showPage(u"发文");
    click("review");
    for (const QStringView phrase : {u"已核，请签发。", u"请补充附件。", u"退回修改。"}) {
        type("phrase", phrase);
        desk.willBeTold(u"意见内容已添加完毕！");
        click("addPhrase");
    }
    // Phrases stand in the order they were added, so row 1 is 请补充附件。 and the other two must remain
    // after the deletion.
    clickRow("phrases", 1);
    screenshot("docreg-settings-phrases");
    // A phrase of blanks counts as empty: it cannot be added, and there is nothing to delete.
    type("phrase", u" ");
    EXPECT_FALSE(isEnabled("addPhrase"));
    refused("deletePhrase", u"意见没有内容资料，不需要删除！");
    clickRow("phrases", 1);
    desk.willAnswerYes(u"您确定要删除该意见内容吗？");
    desk.willBeTold(u"意见内容已经从系统中删除！");
    click("deletePhrase");
    click("closeSettings");
    // Opening the settings again shows what was stored, not what the page still held.
    click("settings");
    EXPECT_EQ(text("phrasesCaption") + entriesOf("phrases"), u"已有的核稿意见已核，请签发。 退回修改。"_s);

    click("outgoing");
    // The name was typed with spaces at both ends, and the slip's heading shows it without them.
    EXPECT_EQ(text("Label_bt1") + choices("Combo3") + u'|' + choices("Combo4"),
              u"红星农场发文处理单|已核，请签发。 退回修改。"_s);
    click("Check_lw1");
    EXPECT_EQ(text("Label_ybrs1"), u"共5人"_s);
}

TEST_F(RegisterScreen, ArchivesAYearAndBringsItBack)
{
    add(document(in, u"1"), 2025);
    add(document(out, u"2"), 2023);
    // The years come both from the documents' processing times and from the archive folders, so
    // even an empty folder makes 2001 appear.
    QDir(root()).mkdir(docreg::archiveFolder(2001));
    open<docreg::RegisterScreen>();
    click("settings");
    showPage(u"系统资料归档整理");
    EXPECT_EQ(entriesOf("years"), u"2001年 2023年 2025年"_s);

    clickRow("years", 0);
    desk.willAnswerYes(u"【2001年度】的文件资料进行【调档】处理吗？");
    refused("bringBack", u"【2001年度】没有要调档的数据库");
    clickRow("years", 1);
    // 2023 has documents but no archive yet, so there is nothing to bring back.
    EXPECT_FALSE(isEnabled("bringBack"));
    screenshot("docreg-settings-archives");

    // What stands in the archive's way is named, and the page stays ready for another try.
    const QString blocking = root() + u'/' + docreg::archiveFolder(2023);
    // A file at the folder's path keeps the archive from being made. The step must report it,
    // leave the documents in the current table and not touch the file.
    writeFile(blocking, "planted");
    desk.willAnswerYes(u"（说明：归档资料将在〖WjGd_2023年〗文件夹中。）");
    refused("archive", u"【%1】！\n原因：它是一个文件，不是文件夹。"_s.arg(blocking));
    EXPECT_EQ(contentOf(store(), out), u"2:通知"_s);
    EXPECT_TRUE(isEnabled("archive"));
    EXPECT_EQ(readFile(blocking), "planted");
    QFile::remove(blocking);

    desk.willAnswerYes(u"（说明：归档资料将在〖WjGd_2023年〗文件夹中。）");
    desk.willBeTold(u"文件资料已按【2023年度】归档整理完毕！");
    click("archive");
    EXPECT_EQ(contentOf(store(), out), QString());
    desk.willAnswerYes(u"【调档】处理吗？");
    desk.willBeTold(u"调档处理完毕！");
    click("bringBack");
    EXPECT_EQ(contentOf(store(), out), u"2:通知"_s);
    EXPECT_FALSE(isEnabled("archive") || isEnabled("bringBack"));
}

TEST_F(RegisterScreen, AnArchivedNumberGoesToAnotherDocumentOnlyWhenTheClerkSaysSo)
{
    // Both documents go into archives, so the numbers 202600001 and 202500009 are free in the
    // current table but taken there.
    add(document(in, u"202600001", u"甲文件"));
    add(document(in, u"202500009", u"丁文件"), 2025);
    docreg::archiveYear(store(), 2025, noClashExpected);
    docreg::archiveYear(store(), 2026, noClashExpected);
    add(document(in, u"202600005", u"丙文件"));
    openOn(in);
    click("Cmd_pb1");
    type("Text1", u"202600001");
    type("Edit1", u"乙文件");
    const FolderImage before = imageOf(root());
    // Answering no must write nothing and put the clerk back in the number box with the slip still
    // filled in.
    desk.willAnswerNo(
        u"来文编号为【202600001】的文件，已经归档了！\n  【2026年度】归档的文件标题为〖甲文件〗\n"_s);
    click("Cmd_pb1");
    EXPECT_EQ(differences(before, imageOf(root())), QStringList());
    EXPECT_TRUE(find("Text1")->hasFocus());
    EXPECT_EQ(text("Cmd_pb1") + text("Edit1"), u"批办乙文件"_s);
    // Two questions follow: yes to using the archived number, then no to going on after the
    // document is saved.
    desk.willAnswerYes(u"您确定仍要用这个编号【批办】吗？");
    commit(u"您想继续【批办】吗？");
    EXPECT_EQ(contentOf(store(), in), u"202600005:丙文件 202600001:乙文件"_s);

    clickRow("List1", 0);
    click("Cmd_xg1");
    // The same question must come when a modification takes an archived number, and this one lies
    // in another year's archive.
    type("Text1", u"202500009");
    desk.willAnswerNo(u"【2025年度】归档的文件标题为〖丁文件〗");
    click("Cmd_xg1");
    EXPECT_TRUE(find("Text1")->hasFocus());
    EXPECT_EQ(text("Cmd_xg1") + contentOf(store(), in), u"保存202600005:丙文件 202600001:乙文件"_s);
    desk.willAnswerYes(u"您确定仍要用这个编号【保存】吗？");
    desk.willBeTold(u"修改并保存完毕");
    click("Cmd_xg1");
    clickRow("List1", 0);
    click("Cmd_xg1");
    // The number is unchanged this time, so it is not asked about again; a question here would
    // find no answer prepared.
    desk.willBeTold(u"修改并保存完毕");
    click("Cmd_xg1");
    EXPECT_EQ(contentOf(store(), in), u"202500009:丙文件 202600001:乙文件"_s);
    closeScreen();

    // Archiving 2026 again would put 乙文件 in the place of 甲文件.
    open<docreg::RegisterScreen>();
    click("settings");
    showPage(u"系统资料归档整理");
    clickRow("years", 1);
    const FolderImage beforeArchiving = imageOf(root());
    desk.willAnswerYes(u"（说明：归档资料将在〖WjGd_2026年〗文件夹中。）");
    // The clash is found after the first question is answered with yes. Declining must leave the
    // whole folder as it was and the page ready for another try.
    desk.willAnswerNo(
        u"【2026年度】的归档资料中，已有编号相同的其他文件：\n  来文编号【202600001】：归档的〖甲文件〗，现在的〖乙文件〗\n归档后"_s);
    click("archive");
    EXPECT_EQ(differences(beforeArchiving, imageOf(root())), QStringList());
    EXPECT_TRUE(isEnabled("archive"));
    desk.willAnswerYes(u"（说明：归档资料将在〖WjGd_2026年〗文件夹中。）");
    desk.willAnswerYes(u"您确定要继续【归档】吗？");
    desk.willBeTold(u"文件资料已按【2026年度】归档整理完毕！");
    click("archive");
    // 乙文件 has taken the place of 甲文件 in its row. 丙文件 follows in the 2026 archive despite its
    // number 202500009, because its processing time decides the year.
    EXPECT_EQ(contentOf(store(), in, docreg::archiveTable(2026, in)), u"202600001:乙文件 202500009:丙文件"_s);

    // 戊文件 now holds the number of the archived 乙文件, which therefore has to stay in the archive and
    // be named, while 丙文件 comes back.
    add(document(in, u"202600001", u"戊文件"));
    desk.willAnswerYes(u"【调档】处理吗？");
    desk.willBeTold(
        u"（说明：调档资料已在当前数据库中。）\n以下归档的文件没有调入，仍在归档资料中：\n（当前数据库中已有编号相同的其他文件。）\n  来文编号【202600001】：归档的〖乙文件〗，当前的〖戊文件〗"_s);
    click("bringBack");
    EXPECT_EQ(contentOf(store(), in), u"202600001:戊文件 202500009:丙文件"_s);
}

} // namespace
} // namespace tolvenar::test
