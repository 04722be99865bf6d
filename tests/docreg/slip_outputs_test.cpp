/*
 * Drives the register screens to export and print the slips of fully filled documents, then reads
 * the workbook or PDF back and compares it as text. A test first shows a document, which stores
 * it, opens the screen of its kind and selects its row, and then calls workbook or printed. Those
 * queue the expected dialogs before they click the button and return the parsed output.
 */
#include "register_fixture.h"
#include "support/workbooks.h"

namespace tolvenar::test {
namespace {

class SlipOutputs : public RegisterScreenTest {
protected:
    // Selects the first row, so the document has to be the first one listed in its register.
    void show(const Document& document)
    {
        add(document);
        openOn(document.kind);
        clickRow("List1", 0);
    }

    // The answers are queued in the order the dialogs appear, and before the click that raises
    // them. The file name is given without its extension, which is added only for reading.
    Xlsx workbook(const QString& fileName)
    {
        desk.willAnswerYes(u"您确定将该文件资料形成Excel编辑文件吗？");
        desk.willChooseFolder(outside());
        desk.willBeTold(u"编辑用文件形成完毕！\n（文件名称为："_s + outside() + u'/' + fileName);
        click("Cmd_xq1");
        return readXlsx(outside() + u'/' + fileName + u".xlsx"_s);
    }

    Pdf printed(QStringView layout)
    {
        desk.willAnswerYes(u"进行打印吗？");
        desk.willPrint(layout);
        click("Cmd_dy1");
        return desk.printouts.last().read();
    }

    /// The right edges of a column's cells in these rows: "m" for each medium one.
    static QString rightEdges(const Xlsx& xlsx, char column, int first, int last)
    {
        QString edges;
        for (int row = first; row <= last; ++row) {
            const QString cell = QChar::fromLatin1(column) + QString::number(row);
            // The fifth word of a style holds the edges as left, right, top, bottom, so J11 with
            // tmtm gives m. A cell without a style adds nothing, and the shorter string fails the
            // comparison.
            edges += xlsx.styles.value(cell).section(u' ', 4, 4).mid(1, 1);
        }
        return edges;
    }

    static QStringList linesOf(const Xlsx& xlsx)
    {
        QStringList lines;
        // Carriage returns, raw or in the escaped form of the workbook format, are dropped, so
        // line breaks compare as a plain line feed.
        for (const QStringList& row : xlsx.rows)
            lines.append(row.join(u'|').remove(u"_x000D_"_s).remove(u'\r'));
        return lines;
    }
};

TEST_F(SlipOutputs, TheIncomingWorkbookHoldsTheStoredDocumentAlsoAfterAReset)
{
    show(fullIncoming());
    desk.willAnswerYes(u"形成Excel编辑文件吗？");
    // An empty folder stands for a cancelled choice. The export that follows must then work as if
    // nothing had happened.
    desk.willChooseFolder({});
    click("Cmd_xq1");

    const Xlsx xlsx = workbook(u"202600007文件批办单"_s);
    // Merged cells keep their text in the first cell, which explains the runs of empty fields.
    // Readers stand three to a row, so the fourth, 赵敏, opens a second row beneath the merged
    // caption.
    EXPECT_THAT(linesOf(xlsx),
                testing::ElementsAre(u"示例机械厂文件批办单|||||||||"_s,
                                     u"来文时间|2026年3月2日|||来文编号|202600007|||归 卷 号|0012"_s,
                                     u"发文时间|2026年2月26日|||文 件 号|市安办〔2026〕15号||||"_s,
                                     u"来文单位|市安全生产委员会办公室||||||||"_s,
                                     u"文件标题|关于开展春季安全生产大检查的通知||||||||"_s,
                                     u"拟办意见|请王厂长阅示。\n建议由安全科牵头办理。||||||||"_s,
                                     u"领导批示|同意，月底前完成自查。||||||||"_s,
                                     u"阅办签字|王建国|2026.03.03||李秀英|||张伟|2026.03.05|"_s,
                                     u"|赵敏|2026.03.06|||||||"_s, u"办理情况|已完成自查并上报。||||||||"_s,
                                     u"备    注|办理完毕请交回|||||||收 件 人|陈静"_s));
    EXPECT_EQ(
        xlsx.merges.join(u' '),
        u"A1:J1 A8:A9 B10:J10 B11:H11 B2:D2 B3:D3 B4:J4 B5:J5 B6:J6 B7:J7 C8:D8 C9:D9 F2:H2 F3:J3 F8:G8 F9:G9 I8:J8 I9:J9"_s);
    EXPECT_EQ(xlsx.widths, (QList<double>{10, 10, 7, 7, 10, 7, 7, 10, 10, 10}));
    EXPECT_EQ(xlsx.heights, (QList<double>{1.6, 1.2, 1.2, 1.2, 2.4, 2.0, 2.0, 1.2, 1.2, 1.6, 1.6}));
    EXPECT_EQ(xlsx.style("A1"), u"黑体 22 center center ----"_s);
    EXPECT_EQ(xlsx.style("A2"), u"宋体 14 center distributed mtmt"_s);
    EXPECT_EQ(xlsx.style("J11"), u"宋体 14 center distributed tmtm"_s);
    // The heavy frame runs down every row, also for a reader that takes a merge's edges from its first cell.
    EXPECT_EQ(rightEdges(xlsx, 'J', 2, 11), QString(10, u'm'));
}

TEST_F(SlipOutputs, TheOutgoingWorkbookGetsASafeName)
{
    show(fullOutgoing());
    // The number 机厂[2026]3/1号 holds a slash, which would split the path, so the file name has
    // full-width characters instead. The cell in the sheet keeps the number as stored.
    const Xlsx xlsx = workbook(u"机厂【2026】3／1号发文处理单"_s);
    EXPECT_THAT(
        linesOf(xlsx),
        testing::ElementsAre(u"示例机械厂发文处理单||||||"_s, u"签    发|王建国||缓    急|平件|密级|内部"_s,
                             u"|||会    签|人事科、工会||"_s, u"文件标题|关于调整夏季作息时间的通知|||||"_s,
                             u"主    送|各车间、各科室|||||"_s, u"抄    送|厂工会|||||"_s,
                             u"拟稿部门|部门意见|拟同意印发。||||"_s,
                             u"|拟 稿 人|刘洋|拟稿日期|2026年1月5日|份数|25份"_s,
                             u"核稿意见|已核，请签发。|||||"_s, u"文件编号|机厂[2026]3/1号|||||"_s,
                             u"主 题 词|行政 作息|||||"_s, u"附    件|夏季作息时间表|||||"_s));
    EXPECT_EQ(xlsx.merges.join(u' '),
              u"A1:G1 A2:A3 A7:A8 B10:G10 B11:G11 B12:G12 B2:C3 B4:G4 B5:G5 B6:G6 B9:G9 C7:G7 E3:G3"_s);
    EXPECT_EQ(xlsx.widths, (QList<double>{11, 11, 9, 11, 18, 8, 8}));
    EXPECT_EQ(xlsx.heights, (QList<double>{1.8, 1.1, 1.8, 2.4, 1.6, 1.6, 1.8, 1.1, 1.8, 1.1, 1.1, 1.1}));
    EXPECT_EQ(rightEdges(xlsx, 'G', 2, 12), QString(11, u'm'));
}

TEST_F(SlipOutputs, AnEmptyDateStaysBlank)
{
    show(document(Kind::Outgoing, u"1号"));
    // The next caption follows directly, so no date and no stray 年月日 is printed between them.
    EXPECT_THAT(printed(u"mrvs_fwdy").text(), HasText(u"拟稿日期份数"_s));
}

TEST_F(SlipOutputs, EachPrintIsOnePageWithEveryValueUnderItsCaption)
{
    Document incoming = fullIncoming();
    QString signOff;
    QString names;
    // Sixteen readers are stored, but the printed slip is expected to show the names of the first
    // fifteen, without their dates.
    for (int reader = 1; reader <= 16; ++reader) {
        signOff += u"读者%1▲★2026.03.09\n"_s.arg(reader);
        names += reader <= 15 ? u"读者%1"_s.arg(reader) : QString();
    }
    incoming.texts[u"阅办签字"_s] = signOff;
    show(incoming);
    // A single expected element also proves that the print has exactly one page.
    EXPECT_THAT(
        printed(u"mrvs_lwdy").pages,
        testing::ElementsAre(
            u"示例机械厂文件批办单来文时间2026年3月2日来文编号202600007归卷号0012发文时间2026年2月26日"
            "文件号市安办〔2026〕15号来文单位市安全生产委员会办公室文件标题关于开展春季安全生产大检查的通知"
            "拟办意见请王厂长阅示。建议由安全科牵头办理。领导批示同意，月底前完成自查。阅办签字%1"
            "办理情况已完成自查并上报。备注办理完毕请交回收件人陈静"_s.arg(names)));
    // The incoming screen is closed before show opens the one for outgoing documents.
    closeScreen();

    show(fullOutgoing());
    // The print carries 主要内容, which the outgoing workbook does not.
    EXPECT_THAT(
        printed(u"mrvs_fwdy").pages,
        testing::ElementsAre(
            u"示例机械厂发文处理单签发王建国缓急平件密级内部会签人事科、工会文件标题关于调整夏季作息时间的通知"
            "主送各车间、各科室抄送厂工会主要内容自五月起，下午上班时间推迟半小时。拟稿部门部门意见拟同意印发。"
            "拟稿人刘洋拟稿日期2026年1月5日份数25份核稿意见已核，请签发。文件编号机厂[2026]3/1号"
            "主题词行政作息附件夏季作息时间表"_s));
}

} // namespace
} // namespace tolvenar::test
