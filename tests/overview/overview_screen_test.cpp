/*
 * Opens the report viewer on the sample data and checks what it shows, prints and exports against
 * the text yg_zhbgxc builds from the same store. Answers to dialogs are queued on desk before the
 * click that raises them, so their order matters. The last test needs no screen: it fills a
 * ReportBox directly to check wrapping and copying.
 */
#include "overview/overview_screen.h"
#include "overview/report.h"
#include "overview/report_box.h"
#include "support/readers.h"
#include "support/screen_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QTextBlock>

namespace tolvenar::test {
namespace {

using overview::ReportBox;

class Viewer : public ScreenTest {
protected:
    void SetUp() override { useSample(); }

    // Built anew from the store at each call, so a test that changes data must take its copy
    // before the change.
    QString report() { return overview::yg_zhbgxc(overview::ReportSources::of(store())); }

    // An empty folder stands for a folder dialog left without a choice.
    void exportInto(const QString& folder)
    {
        desk.willAnswerYes(u"形成文本文件吗");
        desk.willChooseFolder(folder);
    }
};

TEST_F(Viewer, ShowsTheReportInTheChosenSizeAndHasOnlyItsOwnWayOut)
{
    open<overview::OverviewScreen>();
    screenshot("overview-viewer");
    EXPECT_EQ(text("reportDate"), u"报告形成日期：2026.03.18"_s);
    EXPECT_EQ(text("report"), report().replace(u'\r', u'\n'));
    EXPECT_EQ(find("report")->font().pointSize(), 10);
    EXPECT_TRUE(find("report")->hasFocus());

    type("fontSize", u"125");
    EXPECT_EQ(find("report")->font().pointSize(), 125);
    // 7 is not taken as a size, and the last accepted one, 125, stays in force.
    type("fontSize", u"7");
    EXPECT_EQ(find("report")->font().pointSize(), 125);

    EXPECT_TRUE(workspace().currentSubWindow()->windowFlags().testFlag(Qt::FramelessWindowHint));
    click("exit");
    EXPECT_TRUE(workspace().screens().isEmpty());
}

TEST_F(Viewer, PrintsEveryCharacterOverSeveralPages)
{
    open<overview::OverviewScreen>();
    // A refusal comes first, with no printout queued for it; only the second click prints.
    desk.willAnswerNo(u"进行打印吗");
    click("print");
    desk.willAnswerYes(u"进行打印吗");
    desk.willPrint(u"yggswjdy");
    click("print");

    const Pdf pdf = desk.printouts.last().read();
    // One page would not show whether text is lost at a page break.
    ASSERT_GT(pdf.pages.size(), 1);
    // Heading and page number recur on the pages and would otherwise cut into the report's text
    // where pages meet.
    const QRegularExpression headAndFoot(
        u"目前人力资源基本情况综合报告单位：示例机械厂报告形成日期：2026.03.18|第\\d+页共\\d+页"_s);
    // Spaces and paragraph ends are left out of the comparison, so it proves the characters and
    // their order, not the layout.
    EXPECT_EQ(pdf.text().remove(headAndFoot), report().remove(u' ').remove(u'\r'));
}

TEST_F(Viewer, ExportsWhatItShowsWithTheTimeOfTheExport)
{
    {
        // The byte FF is no valid GBK text and is read as the replacement character, which the
        // export must write as a question mark.
        store::Transaction transaction(store());
        transaction.edit(store::tables::qirnxszk).setBytes(0, store::EthnicGroupColumn, "\xFF");
        transaction.commit();
    }
    const QString shown = report().replace(QChar::ReplacementCharacter, u'?');
    open<overview::OverviewScreen>();
    // Added after the screen opened: the export must keep the text on show and take only its time
    // from the moved clock.
    addEmployee(u"13", u"后来者");
    clock.time = {{2026, 3, 19}, {17, 5, 9}};
    const QString path = outside() + u"/人力资源情况概述.TXT"_s;
    writeFile(path, "earlier");

    // Neither a missing choice nor a missing folder may touch the clipboard; the second also
    // brings a message.
    exportInto({});
    click("exportText");
    exportInto(outside() + u"/missing"_s);
    desk.willBeTold(u"对不起");
    click("exportText");
    EXPECT_EQ(desk.clipboard, QString());

    exportInto(outside());
    desk.willBeTold(u"（文件名称为：%1）"_s.arg(path));
    click("exportText");
    // The two heading lines end in CR LF, while the paragraphs keep their single CR.
    const QString expected =
        u"目前人力资源基本情况综合报告\r\n报告形成日期：2026.03.19 17:05:09\r\n"_s + shown;
    EXPECT_EQ(desk.clipboard, expected);
    // Python decodes the file, so the check of its encoding does not lean on the program's own
    // reader. The match also proves that the earlier content was replaced.
    EXPECT_EQ(
        runPython(
            "import sys; sys.stdout.buffer.write(open(sys.argv[1], 'rb').read().decode('gbk').encode())",
            {path})
            .trimmed(),
        expected.trimmed());
}

TEST_F(Viewer, ALongParagraphWrapsAndStartsANewLineOnlyAtItsEnd)
{
    // The homes of 400 employees, each in a place of its own.
    const QString homes =
        u"    按员工的【家庭驻地】分析："_s + u"家庭驻地在城关镇有1位员工，占总数的0.25％；"_s.repeated(400);
    // Three paragraphs: a short one, one of 10017 characters (17 of heading and 400 times 25), and
    // 8000 letters without a space to break at.
    const QString text = u"    开头。\r"_s + homes + u"\r"_s + QString(8000, u'x');
    ReportBox box("report");
    box.resize(620, 400);
    box.show();
    box.setReport(text);
    settle();
    ASSERT_GT(homes.size(), 3500 * 2);
    EXPECT_EQ(box.document()->blockCount(), 3);
    const QTextBlock long_ = box.document()->findBlockByNumber(1);
    EXPECT_EQ(long_.text(), homes);
    EXPECT_GT(long_.layout()->lineCount(), 40);
    for (int line = 0; line < long_.layout()->lineCount(); ++line)
        EXPECT_LE(long_.layout()->lineAt(line).naturalTextWidth(), box.viewport()->width());

    QTextCursor allButTheStart = box.textCursor();
    // Starting behind the four leading spaces makes this a partial selection; wrapped lines must
    // add no line break to the copy.
    allButTheStart.setPosition(4);
    allButTheStart.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    box.setTextCursor(allButTheStart);
    box.copy();
    EXPECT_TRUE(QApplication::clipboard()->text() == text.sliced(4).replace(u'\r', u'\n'));
}

} // namespace
} // namespace tolvenar::test
