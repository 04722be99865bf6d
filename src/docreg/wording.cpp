/*
 * Builds the questions and notices of the register from documents, entries and clashes. Each
 * function returns finished text and shows nothing itself; the words that depend on the kind come
 * from describe(). The lists of clashes and copies go through indented(), so they look alike in
 * every message.
 */
#include "docreg/wording.h"

#include "core/gbk.h"
#include "core/notice.h"

namespace tolvenar::docreg::wording {
namespace {

/// A list's lines, each set in by two blanks and ended.
QString indented(const QStringList& lines)
{
    // The result ends in a line break, so the text that follows a list starts on a line of its own
    // without one in the template.
    QString text;
    for (const QString& line : listedLines(lines))
        text += u"  "_s + line + u'\n';
    return text;
}

QString clashLines(const std::vector<NumberClash>& clashes, QStringView archived, QStringView live)
{
    QStringList lines;
    for (const NumberClash& clash : clashes) {
        // All values go into one arg() call, which fills the places in a single pass: a title that
        // itself contains %1 stays as it is.
        lines.append(u"%1【%2】：%3的〖%4〗，%5的〖%6〗"_s.arg(
            describe(clash.kind).keyColumn, clash.key, archived, clash.archivedTitle, live, clash.liveTitle));
    }
    return indented(lines);
}

} // namespace

QString overwriteQuestion(const Document& document)
{
    return u"%1为【%2】的文件，已经批办了！\n您想将内容进行【更新】吗？"_s.arg(
        describe(document.kind).keyColumn, document.key());
}

QString goOnQuestion(const Document& document)
{
    const KindDescription& kind = describe(document.kind);
    return u"%1为【%2】的%3已经批办完毕！\n您想继续【批办】吗？"_s.arg(kind.keyInNotice, document.key(),
                                                                       kind.noun);
}

QString modifiedNotice(const Entry& before)
{
    const KindDescription& kind = describe(before.kind);
    // The entry is the one from before the change, so the notice names the old number. Its key is
    // held as GBK bytes and is decoded for display.
    return u"%1为【%2】的%3已经修改并保存完毕！"_s.arg(kind.keyInNotice, gbk::decode(before.key), kind.noun);
}

QString deleteQuestion(const Document& document)
{
    return u"您确定要删除\n  %1编号为〖%2〗\n  %1标题为〖%3〗\n  该%1的全部信息资料吗？"_s.arg(
        describe(document.kind).noun, document.key(), document.title());
}

QString deletedNotice(const Document& document)
{
    return u"%1编号为〖%2〗\n%1标题为〖%3〗\n该%1的全部信息资料已经从系统中【删除】！"_s.arg(
        describe(document.kind).noun, document.key(), document.title());
}

QString archivedNumberQuestion(const Document& document, const std::vector<ArchivedCopy>& copies,
                               QStringView step)
{
    QStringList lines;
    // The year is a number and needs its own arg() call. The title goes in last, so nothing in it
    // can be taken for a place still to be filled.
    for (const ArchivedCopy& copy : copies)
        lines.append(u"【%1年度】归档的文件标题为〖%2〗"_s.arg(copy.year).arg(copy.title));
    return u"%1为【%2】的文件，已经归档了！\n%3同一编号的文件，浏览和调档时只能见到其中一件；\n同一年度再归档时，归档的文件将被【覆盖】。\n您确定仍要用这个编号【%4】吗？"_s
        .arg(describe(document.kind).keyColumn, document.key(), indented(lines), step);
}

QString replaceArchivedQuestion(const QString& year, const std::vector<NumberClash>& clashes)
{
    // The template adds just 度 after the year, so `year` has to bring its own 年, as in 2014年.
    return u"【%1度】的归档资料中，已有编号相同的其他文件：\n%2归档后，这些归档的文件将被现在的文件【覆盖】，不能恢复！\n您确定要继续【归档】吗？（选择【否】则不进行归档。）"_s
        .arg(year, clashLines(clashes, u"归档", u"现在"));
}

QString keptOutNote(const std::vector<NumberClash>& keptOut)
{
    // Takes off the last line break, since this note ends the message. There must be a clash to
    // list, because chopped() needs a character to remove.
    return u"\n以下归档的文件没有调入，仍在归档资料中：\n（当前数据库中已有编号相同的其他文件。）\n"_s +
           clashLines(keptOut, u"归档", u"当前").chopped(1);
}

} // namespace tolvenar::docreg::wording
