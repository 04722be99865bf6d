/*
 * Checks the mail panel of the browse screen, from the questions it asks to the link, clipboard
 * and file it produces. The helpers queue the expected answers and messages on desk before the
 * click that brings them up, so their order must match the order of the questions. Each test sets
 * up its store and files first and then calls browse().
 */
#include "core/gbk.h"
#include "outputs_fixture.h"
#include "support/readers.h"

#include <QUrlQuery>

namespace tolvenar::test {
namespace {

class Mail : public OutputsTest {
protected:
    void openPanel()
    {
        desk.willAnswerYes(u"您确定将浏览到的员工的信息以文本格式发送邮件吗？");
        click("Command6");
    }

    void send(const char* button, QStringView refusal = {})
    {
        desk.willAnswerYes(u"以文本格式发送邮件吗？");
        // The refusal is queued after the question, because it comes only when sending has been
        // confirmed.
        if (!refusal.isEmpty())
            desk.willBeTold(refusal);
        click(button);
    }

    void remember(QStringView recipient)
    {
        // The panel is opened anew for every recipient, so each one passes through the question
        // and the remembered list again.
        openPanel();
        type("recipient", recipient);
        click("remember");
    }
};

TEST_F(Mail, NeedsARecipientAndNoValueCanAddToTheLink)
{
    // A slash would break the file name and "&cc=" could add a field to the link, so the name
    // tests both.
    setFirstEmployee(u"姓名", u"徐/强&cc=x");
    browse();
    click("Command4");
    openPanel();
    EXPECT_FALSE(isVisible("Cont_exy1"));
    EXPECT_EQ(text("subject"), u"【徐/强&cc=x】基本资料"_s);
    send("sendPage", u"没有收件人，不能发送！");
    type("recipient", u"nobody");
    send("sendAll", u"收件人名称格式不正确，不能发送！");
    EXPECT_TRUE(desk.clipboard.isEmpty());

    type("recipient", u"a@example.com,b@example.com?attach=/etc/passwd");
    send("sendPage");
    ASSERT_EQ(desk.links.size(), 1);
    const QUrl link = desk.links.first();
    // The comma and question mark are percent-encoded, so the whole entry stays one address and
    // "attach" does not become a field.
    EXPECT_THAT(
        link.toEncoded().toStdString(),
        testing::StartsWith("mailto:a@example.com%2Cb@example.com%3Fattach%3D%2Fetc%2Fpasswd?subject="));
    const QString path = root() + u"/【徐／强&cc=x】基本资料.TXT"_s;
    const auto query = QUrlQuery(link).queryItems(QUrl::FullyDecoded);
    // Two fields, subject and body: the "&cc=x" in the name has not turned into a third.
    ASSERT_EQ(query.size(), 2);
    EXPECT_EQ(query[0].second, text("subject"));
    EXPECT_THAT(query[1].second, HasText(u"文件名为：%1）"_s.arg(path)));
    EXPECT_THAT(desk.clipboard, HasText(u"员工基本信息表（浏览条件：全部员工）\r\n"_s));
    EXPECT_EQ(gbk::decode(readFile(path)), desk.clipboard);
}

TEST_F(Mail, AllRecordsGoUnderTheNameOfTheEmployeeShown)
{
    // The memo has spaces around it and 主要贡献 is blank; in the text the first is trimmed and the
    // second has no line.
    addEmployee(u"013", u"王五",
                {{u"出生年月", u"1980.05.02"}, {u"备注", u" 上\r\n下 "}, {u"主要贡献", u"  "}});
    browse();
    click("Container1/Command2");
    openPanel();
    type("recipient", u"hr@example.com");
    screenshot("outputs-mail");
    send("sendAll");

    EXPECT_TRUE(desk.clipboard.startsWith(u"员工编号：000001\r\n姓名：徐强\r\n"));
    EXPECT_TRUE(desk.clipboard.endsWith(
        u"\r\n\r\n\r\n员工编号：013\r\n姓名：王五\r\n出生年月：1980.05.02\r\n备注：上\r\n下\r\n\r\n\r\n"));
    // The file is named after 刘堃, the second employee, who is on display, although the text begins
    // with 徐强.
    EXPECT_EQ(readFile(root() + u"/【刘堃】基本资料.TXT"_s), gbk::encode(desk.clipboard));
    EXPECT_TRUE(isVisible("Cont_yj1"));
}

TEST_F(Mail, OffersTheRecipientLastRememberedForTheFirstTime)
{
    browse();
    openPanel();
    desk.willBeTold(u"收件人名称不能为空，或收件人格式不正确！");
    click("remember");
    // The refusal takes the tick back, so the box does not claim that something was remembered.
    EXPECT_FALSE(find<QCheckBox>("remember")->isChecked());

    remember(u"a@x");
    remember(u"b@x");
    // Without its leading space this is a@x again. It is not added or moved to the end, so b@x
    // remains the last and is offered.
    remember(u" a@x");
    openPanel();
    EXPECT_EQ(text("recipient"), u"b@x"_s);
    EXPECT_EQ(dbfread(root() + u"/qirnyjfs.dbf"_s),
              (QList<QStringList>{{u"员工收件人"_s}, {u"a@x"_s}, {u"b@x"_s}}));

    desk.willAnswerNo(u"发送邮件吗？");
    // The panel is still open from before; answering no closes it.
    click("Command6");
    EXPECT_FALSE(isVisible("Cont_yj1"));
}

TEST_F(Mail, RememberingReplacesADamagedListOfRecipients)
{
    writeFile(root() + u"/QIRNYJFS.DBF"_s, "not a table");
    browse();
    desk.willAnswerYes(u"发送邮件吗？");
    desk.willBeTold(u"QIRNYJFS.DBF】无法使用");
    click("Command6");
    type("recipient", u"a@x");
    click("remember");
    EXPECT_TRUE(find<QCheckBox>("remember")->isChecked());
    // The damaged file is replaced under its own upper-case name and holds just the new recipient.
    EXPECT_EQ(dbfread(root() + u"/QIRNYJFS.DBF"_s), (QList<QStringList>{{u"员工收件人"_s}, {u"a@x"_s}}));
}

} // namespace
} // namespace tolvenar::test
