/*
 * Checks the rules of the document register by calling its functions on a store in a test folder
 * and reading the resulting tables back. The fixture plants documents directly, then turns
 * registers, archives, clashes and search results into short strings, so that one comparison
 * covers content and order at once. Tests of refusals take an image of the folder before the step
 * and expect no difference after it. Order matters within a test: documents are added for a year,
 * archiveYear moves them out of the live register, and later calls work on what the earlier ones
 * left.
 */
#include "docreg/numbering.h"
#include "docreg/register_settings.h"
#include "docreg/search.h"
#include "docreg/sign_off.h"
#include "docreg/year_archive.h"
#include "documents.h"
#include "support/fault_sweep.h"
#include "support/planted.h"
#include "support/readers.h"

#include <unistd.h>

namespace tolvenar::test {
namespace {

using namespace docreg;
constexpr Kind in = Kind::Incoming;
constexpr Kind out = Kind::Outgoing;

class Register : public RegisterTablesTest {
protected:
    // Goes around registerDocument and its checks, so tests can plant empty and duplicate numbers
    // that registration would refuse. The year ends up in the registration date: 2024 is stored as
    // 2024-06-15 08:00:00, and that decides which archive takes the document.
    void add(Kind kind, QStringView key, QStringView title = u"通知", int year = 2026)
    {
        appendUnchecked(store(), document(kind, key, title), year);
    }
    // Gives number:title pairs in table order, joined by spaces, so an expected string also fixes
    // the order of the rows.
    QString live(Kind kind) { return contentOf(store(), kind); }
    QString archived(int year, Kind kind) { return contentOf(store(), kind, archiveTable(year, kind)); }
    QString stored(const store::TableId& id, int line)
    {
        return dbfread(store().path(id.tableFile()))[line].join(u'|');
    }
    // A clash reads as kind, number, archived title and live title, for example 来文2:乙→乙改.
    static QString clashesOf(const std::vector<NumberClash>& clashes)
    {
        QStringList lines;
        for (const NumberClash& clash : clashes)
            lines.append(describe(clash.kind).name + clash.key + u':' + clash.archivedTitle + u'→' +
                         clash.liveTitle);
        return lines.join(u' ');
    }
    // Keeps a year without an archive apart from one brought back with nothing kept out, which
    // gives an empty string.
    static QString clashesOf(const BroughtBack& brought)
    {
        return brought.found ? clashesOf(brought.keptOut) : u"not found"_s;
    }
    // Titles stay in the order of the result list, so the expected strings check the sequence of
    // hits as well.
    QString found(const Query& query)
    {
        const DocumentList list = search(store(), query).documents;
        QStringList titles;
        for (int position = 0; position < list.size(); ++position)
            titles.append(list.title(position));
        return titles.join(u' ');
    }
};

TEST_F(Register, AnotherReaderUnderstandsItsTables)
{
    // One document of each kind, with its fields filled, lets the checks below pin column order,
    // date format and text encoding as a foreign reader sees them.
    registerDocument(store(), fullIncoming());
    registerDocument(store(), fullOutgoing());

    EXPECT_EQ(stored(Morvdb_glzk_sz, 0),
              u"单位名称|单位地址|联系电话|签发姓名|签阅人|签收人|备注|来文拟办|发文拟办1|发文拟办2"_s);
    EXPECT_EQ(stored(Morvdb_glzk_sz, 1), u"||||2|||||"_s);
    EXPECT_EQ(
        stored(describe(in).table, 0),
        u"登记日期|来文时间|来文编号|归卷号|发文时间|文件号|来文单位|文件标题|拟办意见|领导批示|阅办签字|办理情况|备注|收件人"_s);
    EXPECT_THAT(stored(describe(in).table, 1),
                HasText(u"2026-03-18 09:30:00|2026-03-02|202600007|0012|2026-02-26|市安办〔2026〕15号|"_s));
    EXPECT_EQ(
        stored(describe(out).table, 0),
        u"登记日期|签发|缓急|密级|会签|文件标题|主送|抄送|主要内容|拟稿意见|拟稿人|拟稿日期|份数|核稿意见|文件编号|主题词|附件"_s);
    EXPECT_THAT(stored(describe(out).table, 1),
                HasText(u"|刘洋|2026-01-05|25|已核，请签发。|机厂[2026]3/1号|"_s));
}

// One reader stands on each line as name, ▲★ and date; a missing date keeps only its dots and
// blanks.
TEST(SignOff, KeepsItsFormatAndRefusesNamesThatWouldBreakIt)
{
    const Readers readers{{u"王建国"_s, {2014, 10, 8}}, {u"李秀英"_s, {}}};
    const QString text = u"王建国▲★2014.10.08\n李秀英▲★.  ."_s;
    // Readers with a blank or empty name are left out of the text, even when they carry a date, so
    // four entries give two lines.
    EXPECT_EQ(signOffText({{u" "_s, {2014, 1, 1}}, readers[0], {}, readers[1]}), text);
    EXPECT_EQ(readersIn(text), readers);
    // CR LF, CR and LF each end one line, and the last line break adds no reader. A line without
    // ▲★ becomes a blank reader, 2014.2.3 is read without padding, and the impossible 2014.02.30
    // is kept as text in the third field.
    EXPECT_EQ(readersIn(u"无分隔\r\n甲▲★2014.02.30\r乙▲★2014.2.3\n丙▲★    .  .\n"_s),
              (Readers{{}, {u"甲"_s, {}, u"2014.02.30"_s}, {u"乙"_s, {2014, 2, 3}}, {u"丙"_s, {}}}));

    // What is no date is not shortened into one, and goes back as it stood.
    const QString unread = u"丁▲★2026.12.28备注\n戊▲★1985.1O.15\n己▲★0050.01.01"_s;
    EXPECT_EQ(
        readersIn(unread),
        (Readers{{u"丁"_s, {}, u"2026.12.28备注"_s}, {u"戊"_s, {}, u"1985.1O.15"_s}, {u"己"_s, {50, 1, 1}}}));
    EXPECT_EQ(signOffText(readersIn(unread)), unread);
    // Empty text still yields one blank reader, not an empty list.
    EXPECT_EQ(readersIn({}), Readers(1));

    // Such a name would be split differently when read back, so it is refused before any text is
    // made.
    for (const QString& name : {u"甲▲★乙"_s, u"甲\n乙"_s, u"甲\r乙"_s})
        EXPECT_THAT(refusalOf([&] { signOffText({{name, {}}}); }), HasText(u"不能含有"_s));
}

TEST_F(Register, ProposesTheNextFreeNumberOfTheYear)
{
    // The proposal is one more than the highest number that starts with 2026; gaps stay open, so 9
    // and 2 give 10. Digits count up to the first other character, which makes 202600041甲 lead to
    // 42, while 2026补1 has none after the year and is ignored. Past 99999 the serial part grows a
    // digit, so numbers must be compared by value there and not by a fixed width.
    const std::pair<QStringList, QString> cases[] = {
        {{}, u"202600001"_s},
        {{u"202500044"_s, u"字202600099"_s}, u"202600001"_s},
        {{u"202600009"_s, u"202600002"_s}, u"202600010"_s},
        {{u"202600003"_s, u"202600041甲"_s}, u"202600042"_s},
        {{u"202699999"_s}, u"2026100000"_s},
        {{u"202699999"_s, u"2026100000"_s, u"2026100001"_s}, u"2026100002"_s},
        {{u"202600001"_s, u"202600002"_s, u"2026补1"_s}, u"202600003"_s},
    };
    for (const auto& [numbers, proposal] : cases) {
        // Each case needs an empty incoming register, or the highest number of the case before
        // would carry over.
        store::Transaction emptying(store());
        emptying.put(describe(in).table, dbf::Table(describe(in).columns));
        emptying.commit();
        for (const QString& number : numbers)
            add(in, number);
        EXPECT_EQ(proposeNumber(store()), proposal);
    }

    // The last case left 202600001 and 202600002 in the register; once they are archived the
    // answer must still be 3.
    archiveYear(store(), 2026, noClashExpected);
    EXPECT_EQ(proposeNumber(store()), u"202600003"_s) << "an archived number must not be given out again";
    // This document is dated 2025 but numbered for 2026, so it goes to the 2025 archive. Looking
    // only into the archive of 2026 would miss it and propose 3 again.
    add(in, u"202600007", u"通知", 2025);
    archiveYear(store(), 2025, noClashExpected);
    EXPECT_EQ(proposeNumber(store()), u"202600008"_s) << "nor one that another year's archive holds";
}

TEST_F(Register, RefusesBadDocumentsAndWritesNothing)
{
    add(in, u"1");
    add(in, u"2");
    const Entry first = listRegister(store(), in).entry(0);
    const FolderImage before = imageOf(root());

    // With number and title both missing, the number is reported first. The overlong number takes
    // 21 bytes in GBK: ten characters of two bytes and one digit. The message for column 拟稿意见
    // names it 部门意见, the caption, not the column.
    const std::pair<Document, QString> cases[] = {
        {document(in, u"", u""), u"对不起，来文没有【编号】，不能批办！\n请填写【来文编号】。"_s},
        {document(out, u"", u""), u"对不起，文件没有文件【编号】，不能批办！\n请填写【文件编号】。"_s},
        {document(in, u"3", u""), u"对不起，来文没有文件【标题】，不能批办！\n请填写【文件标题】。"_s},
        {document(in, u"一二三四五六七八九十1"), u"【来文编号】太长"_s},
        {document(in, u"1", u"刘䶮"),
         u"对不起，【文件标题】中的字符【䶮】(U+4DAE)不在本系统使用的GBK字库中"_s},
        {document(out, u"1", u"通知", {{u"拟稿意见", u"同𠮷"}}),
         u"对不起，【部门意见】中的字符【𠮷】(U+20BB7)"_s},
    };
    for (const auto& each : cases)
        EXPECT_THAT(refusalOf([&] { registerDocument(store(), each.first); }), HasText(each.second));
    // Modifying applies the title rule too, but with the wording for saving.
    EXPECT_THAT(refusalOf([&] { modifyDocument(store(), first, document(in, u"1", u"")); }),
                HasText(u"不能保存"_s));
    // Number 2 belongs to the other document; an entry may not take it over.
    EXPECT_THAT(refusalOf([&] { modifyDocument(store(), first, document(in, u"2")); }),
                HasText(u"已经被其他文件使用"_s));
    // One comparison at the end covers all the refusals above, since a write by any of them would
    // still show.
    EXPECT_EQ(differences(before, imageOf(root())), QStringList());
}

TEST_F(Register, SortsDescendingAndLosesNothing)
{
    // Each title ends in the last digit of its number, so a sort that moved numbers without their
    // titles would show.
    for (const QStringView key : {u"202600001", u"", u"202600003", u"202600002"})
        add(in, key, u"文"_s + key.right(1).toString());
    add(out, u"啊");
    add(out, u"字");
    sortRegisters(store());
    EXPECT_EQ(live(in), u"202600003:文3 202600002:文2 202600001:文1 :文"_s);
    EXPECT_EQ(live(out), u"字:通知 啊:通知"_s);
    // The document without a number stays in the table, sorted last, but the list leaves it out:
    // four rows, three entries.
    EXPECT_EQ(listRegister(store(), in).size(), 3);
}

TEST_F(Register, PhrasesFillTheGapsOfTheirOwnList)
{
    // Handling fills the eighth column of the shared table and Review the tenth, so phrases of
    // both lists can stand in one row. 乙 is entered twice on purpose: one delete must leave none
    // of it in Handling and must not touch the 乙 of Review.
    for (const QString& phrase : {u"甲"_s, u"乙"_s, u"丙"_s, u"乙"_s})
        addPhrase(store(), PhraseList::Handling, phrase);
    addPhrase(store(), PhraseList::Review, u"乙"_s);
    deletePhrase(store(), PhraseList::Handling, u"乙"_s);
    addPhrase(store(), PhraseList::Handling, u"丁"_s);

    EXPECT_EQ(phrases(store(), PhraseList::Handling).join(u' '), u"甲 丁 丙"_s);
    EXPECT_EQ(stored(Morvdb_glzk_sz, 1), u"||||2|||甲||乙"_s);
    // 丁 took the place freed in the second row, so the table needs no fourth row.
    EXPECT_EQ(onDisk(Morvdb_glzk_sz).rowCount(), 3);

    EXPECT_THAT(refusalOf([&] { addPhrase(store(), PhraseList::Review, u"𠮷"_s); }),
                HasText(u"对不起，【核稿意见】中的字符【𠮷】(U+20BB7)"_s));
    EXPECT_THAT(refusalOf([&] { saveBasicData(store(), {.signatory = u"王䶮"_s}); }),
                HasText(u"对不起，【文件签发人姓名】中的字符【䶮】(U+4DAE)"_s));
}

TEST_F(Register, ArchivingAgainAsksBeforeADifferentDocumentTakesAnArchivedNumber)
{
    add(in, u"1", u"甲", 2024);
    add(in, u"2", u"乙", 2024);
    add(in, u"3", u"丙", 2025);
    add(in, u"4", u"丁", 1979);
    archiveYear(store(), 2024, noClashExpected);
    EXPECT_EQ(live(in), u"3:丙 4:丁"_s);
    EXPECT_EQ(archived(2024, out), QString());
    // 2024 is now known only from its archive and 2025 only from the live register; 1979 is not
    // offered although a live document carries it.
    EXPECT_EQ(yearsWithDocuments(store()), (std::set{2024, 2025}));

    // Brought back and left as they were, documents go back to their places without a word.
    EXPECT_EQ(clashesOf(bringYearBack(store(), 2024)), QString());
    // Bringing back leaves the archived copies in place, so this second archiving meets its own
    // documents there. Identical ones must count as the same and not be asked about or doubled.
    archiveYear(store(), 2024, noClashExpected);
    EXPECT_EQ(live(in) + u'|' + archived(2024, in), u"3:丙 4:丁|1:甲 2:乙"_s);

    // Two live documents now share number 2 while the archive holds one. Only the first is set
    // against 乙; the second has no counterpart left. Outgoing 2 is no clash, because each kind has
    // its own numbers.
    add(in, u"2", u"乙改", 2024);
    add(in, u"2", u"重号", 2024);
    add(out, u"2", u"戊", 2024);
    std::vector<NumberClash> asked;
    const auto declining = [&](const std::vector<NumberClash>& clashes) {
        asked = clashes;
        return false;
    };
    const FolderImage before = imageOf(root());
    // The callback gets the clashes before anything is written; returning false ends the step, and
    // archiveYear passes the false on.
    EXPECT_FALSE(archiveYear(store(), 2024, declining));
    EXPECT_EQ(clashesOf(asked), u"来文2:乙→乙改"_s);
    EXPECT_EQ(differences(before, imageOf(root())), QStringList());

    EXPECT_TRUE(archiveYear(store(), 2024, [](const auto&) { return true; }));
    // Consent replaces 乙 by 乙改 in its old place and appends 重号 behind it, while 甲 stays.
    EXPECT_EQ(archived(2024, in) + u'|' + archived(2024, out), u"1:甲 2:乙改 2:重号|2:戊"_s);
    EXPECT_THAT(stored(archiveTable(2024, in), 2), HasText(u"2024-06-15 08:00:00|"_s));

    // A number that the live register holds keeps the live document, and the clerk learns which stayed out.
    add(in, u"1", u"现用");
    // 甲 stays out because the live register holds number 1. 重号 stays out because 乙改, brought back
    // just before it, already took number 2.
    const BroughtBack brought = bringYearBack(store(), 2024);
    EXPECT_EQ(live(in), u"3:丙 4:丁 1:现用 2:乙改"_s);
    EXPECT_EQ(clashesOf(brought), u"来文1:甲→现用 来文2:重号→乙改"_s);
    EXPECT_EQ(archived(2024, in), u"1:甲 2:乙改 2:重号"_s);
    // A live document of 2025 exists, but the year has no archive, which is what found reports.
    EXPECT_FALSE(bringYearBack(store(), 2025).found);
}

TEST_F(Register, ANumberIsFoundInTheArchivesOfEveryYear)
{
    add(in, u"1", u"甲", 2023);
    add(in, u"1", u"乙", 2024);
    add(out, u"1", u"丙", 2024);
    archiveYear(store(), 2023, noClashExpected);
    archiveYear(store(), 2024, noClashExpected);
    // The lookup for outgoing number 1 has to pass over this unreadable table and still report the
    // copy of 2024.
    writeFile(store().path(archiveTable(2023, out).tableFile()), "damaged");

    const auto copies = [&](Kind kind, const QString& key) {
        QStringList found;
        for (const ArchivedCopy& copy : archivedCopies(store(), kind, key))
            found.append(u"%1:%2"_s.arg(copy.year).arg(copy.title));
        return found.join(u' ');
    };
    EXPECT_EQ(copies(in, u"1"_s), u"2023:甲 2024:乙"_s);
    EXPECT_EQ(copies(out, u"1"_s), u"2024:丙"_s);
    // An unknown number, an empty one and one that GBK cannot hold all give no copies; none of
    // them is refused.
    EXPECT_EQ(copies(in, u"2"_s) + copies(in, QString()) + copies(in, u"䶮"_s), QString());
}

TEST_F(Register, StepsAcrossSeveralTablesAreAllOrNothing)
{
    add(in, u"1", u"甲", 2024);
    add(in, u"2", u"乙", 2025);
    add(out, u"3", u"丙", 2024);
    add(out, u"4", u"丁", 2025);
    // The store comes in as an argument because sweepFaults passes its own to the step. Clashes
    // are accepted, so the step runs to its writes.
    const auto archive = [](store::Store& store) {
        archiveYear(store, 2024, [](const auto&) { return true; });
    };
    sweepFaults(root(), archive);
    sweepFaults(root(), sortRegisters);

    // The year must be archived for real first, or the next sweep would find nothing to bring
    // back.
    archive(store());
    sweepFaults(root(), [](store::Store& store) { bringYearBack(store, 2024); });
    // The last sweep covers the mixed case: 甲改 replaces an archived document while 戊 is added to
    // the other table.
    add(in, u"1", u"甲改", 2024);
    add(out, u"5", u"戊", 2024);
    sweepFaults(root(), archive);
}

TEST_F(Register, AnArchiveIsRefusedByNameWhereAnythingButARealFolderStandsAtItsName)
{
    add(in, u"1", u"甲");
    add(out, u"2", u"乙");
    const QString folder = root() + u'/' + archiveFolder(2026);
    const QString victims = outside(u"victims"_s);
    for (const Plant what : everyPlantButAFolder) {
        SCOPED_TRACE(nameOf(what));
        plant(folder, what, victims);
        // Recorded before the attempt, so that a refusal which removed or replaced the obstacle
        // would be noticed.
        const QString planted = standingAt(folder);
        const FolderImage program = imageOf(root());
        const FolderImage outsideBefore = imageOf(victims);

        EXPECT_THAT(refusalOf([&] { archiveYear(store(), 2026, noClashExpected); }),
                    refusesFolderAt(folder, what));
        EXPECT_EQ(standingAt(folder), planted);
        EXPECT_EQ(differences(imageOf(victims), outsideBefore), QStringList());
        EXPECT_EQ(differences(imageOf(root()), program), QStringList());
        EXPECT_THAT(stored(describe(in).table, 1), HasText(u"|甲|"_s));
        EXPECT_THAT(stored(describe(out).table, 1), HasText(u"|乙|"_s));
        // The name must be free for the next kind of obstacle; for a link this removes the link
        // itself, not its target.
        QFile::remove(folder);
    }

    // The same call succeeds once the name is free, so the refusals came from the obstacle alone.
    archiveYear(store(), 2026, noClashExpected);
    EXPECT_EQ(live(in) + live(out), QString());
    EXPECT_EQ(archived(2026, in) + archived(2026, out), u"1:甲2:乙"_s);
}

// A link at an archive's name, or in its folder, can lead back to the live registers: each moving document
// would then find itself in the archive, and go nowhere.
TEST_F(Register, AnArchiveIsReadOnlyFromAFolderAndFilesOfItsOwn)
{
    add(in, u"3", u"丙", 2023);
    archiveYear(store(), 2023, noClashExpected);
    add(in, u"1", u"甲", 2024);
    add(out, u"2", u"乙", 2024);
    const QString elsewhere = outside(u"elsewhere"_s);
    QDir().mkpath(elsewhere);
    // Table and memo file are both copied, so the archive outside is complete and the link is the
    // only reason to refuse it.
    QFile::copy(store().path(archiveTable(2023, in).tableFile()), elsewhere + u"/Morvdb_glzk_lw.dbf"_s);
    QFile::copy(store().path(archiveTable(2023, in).memoFile()), elsewhere + u"/Morvdb_glzk_lw.fpt"_s);

    const QString folder = root() + u'/' + archiveFolder(2024);
    const QString table = folder + u"/Morvdb_glzk_lw.dbf"_s;
    const QString liveTable = root() + u"/Morvdb_glzk_lw.dbf"_s;
    const QString linkedFolder = u"【%1】"_s.arg(folder);
    // Each case gives the path that the refusal must name and its reason: the folder if the folder
    // is a link, the table if only the table is. Relative targets resolve from where the link
    // stands, so "." means the program folder and "../" leads out of the archive folder.
    const struct {
        const char* what;
        std::function<void()> plant;
        QString named;
        QString reason;
    } cases[] = {
        {"a link to the program folder", [&] { QFile::link(u"."_s, folder); }, linkedFolder,
         u"它是一个链接"_s},
        {"a link to its own absolute path", [&] { QFile::link(root(), folder); }, linkedFolder,
         u"它是一个链接"_s},
        {"a link to another year's archive", [&] { QFile::link(archiveFolder(2023), folder); }, linkedFolder,
         u"它是一个链接"_s},
        {"a link to a copy outside", [&] { QFile::link(elsewhere, folder); }, linkedFolder,
         u"它是一个链接"_s},
        {"a dangling link", [&] { QFile::link(root() + u"/gone"_s, folder); }, linkedFolder,
         u"它是一个链接"_s},
        {"a link to a live table",
         [&] {
             QDir(root()).mkdir(archiveFolder(2024));
             QFile::link(u"../Morvdb_glzk_lw.dbf"_s, table);
         },
         u"【%1】"_s.arg(table), u"它是一个链接，不是普通的文件"_s},
        {"a second name of a live table",
         [&] {
             // QFile::link would make a symbolic link. This hard link looks like an ordinary file,
             // so only comparing file identity can tell that both names lead to the live table.
             QDir(root()).mkdir(archiveFolder(2024));
             ::link(QFile::encodeName(liveTable).constData(), QFile::encodeName(table).constData());
         },
         u"【%1】"_s.arg(table), u"它与【Morvdb_glzk_lw.dbf】是同一个文件"_s},
    };
    const Query all{.kind = in, .includesArchives = true};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        each.plant();
        const FolderImage program = imageOf(root());
        const FolderImage outsideBefore = imageOf(elsewhere);

        for (const auto& step : std::initializer_list<std::function<void()>>{
                 [&] { archiveYear(store(), 2024, noClashExpected); },
                 [&] { bringYearBack(store(), 2024); }}) {
            const QString refusal = refusalOf(step);
            EXPECT_THAT(refusal, HasText(each.named));
            EXPECT_THAT(refusal, HasText(each.reason));
        }
        const SearchResult result = search(store(), all);
        // 甲 comes from the live register and 丙 from the real archive of 2023; a followed link
        // would list one of them from a second place.
        EXPECT_EQ(found(all), u"甲 丙"_s);
        QString passedOver;
        for (const Notice& notice : result.passedOver)
            passedOver += notice.text;
        // A folder that is not there is not listed among the archives.
        if (QFileInfo(folder).isDir()) {
            EXPECT_THAT(passedOver, HasText(each.named));
        } else {
            EXPECT_EQ(passedOver, QString());
        }
        EXPECT_EQ(proposeNumber(store()), u"202600001"_s);
        EXPECT_EQ(differences(imageOf(root()), program), QStringList());
        EXPECT_EQ(differences(imageOf(elsewhere), outsideBefore), QStringList());
        EXPECT_EQ(live(in) + u'|' + live(out), u"1:甲|2:乙"_s);
        // A link has to be removed as a link: removeRecursively would enter its target, which in
        // some cases is the program folder.
        if (QFileInfo(folder).isSymLink())
            QFile::remove(folder);
        else
            QDir(folder).removeRecursively();
    }

    archiveYear(store(), 2024, noClashExpected);
    EXPECT_EQ(live(in) + live(out), QString());
    EXPECT_EQ(archived(2024, in) + u'|' + archived(2024, out), u"1:甲|2:乙"_s);
}

TEST_F(Register, ADamagedArchiveIsNamedPassedOverAndNeverOverwritten)
{
    add(out, u"1", u"甲", 2023);
    add(out, u"2", u"乙", 2024);
    archiveYear(store(), 2023, noClashExpected);
    archiveYear(store(), 2024, noClashExpected);
    // Gives the year something to archive. It is an incoming document, yet the damaged outgoing
    // table must stop the whole year.
    add(in, u"3", u"丙", 2023);
    const QString path = store().path(archiveTable(2023, out).tableFile());

    const Bytes otherColumns = readFile(store().path(Morvdb_glzk_sz.tableFile()));
    // The first damage cuts the file inside its header: 17 columns need 32 bytes each after the
    // first 32, far more than 200. The second is a readable table with the wrong columns. Both are
    // read before the loop overwrites the file.
    for (const Bytes& damage : {readFile(path).substr(0, 200), otherColumns}) {
        writeFile(path, damage);
        const FolderImage before = imageOf(root());
        const Query all{.kind = out, .includesArchives = true};
        EXPECT_EQ(found(all), u"乙"_s);
        EXPECT_THAT(search(store(), all).passedOver.at(0).text, HasText(path));
        EXPECT_THAT(refusalOf([&] { archiveYear(store(), 2023, noClashExpected); }), HasText(path));
        EXPECT_THAT(refusalOf([&] { bringYearBack(store(), 2023); }), HasText(path));
        EXPECT_EQ(differences(before, imageOf(root())), QStringList());
    }
}

TEST_F(Register, SearchComparesDatesAndTextsAndListsANumberOnce)
{
    // The year sets the registration date and decides the archive; the arrival date is set apart
    // from it and may be empty.
    const auto addDated = [&](QStringView key, QStringView title, QDate date, int year) {
        Document made = document(in, key, title);
        made.dates[u"来文时间"_s] = date;
        appendUnchecked(store(), made, year);
    };
    addDated(u"1", u"旧甲", {2023, 2, 1}, 2023);
    addDated(u"2", u"旧乙", {2023, 2, 1}, 2023);
    archiveYear(store(), 2023, noClashExpected);
    addDated(u"2", u"乙", {2026, 2, 10}, 2026);
    addDated(u"3", u"丄", {2026, 3, 10}, 2026); // its second byte is an "A"
    addDated(u"4", u"A", {}, 2025);

    const auto arrived = [](DateCondition::Precision precision, int month, int day) {
        return Query{.kind = in, .dates = {{u"来文时间"_s, precision, 2026, month, day}}};
    };
    const auto keyword = [](const QString& text) { return Query{in, {{keywordColumns(in), text}}}; };
    // Live number 2 hides the archived 旧乙, so only 旧甲 follows the live hits. Precision decides
    // which parts count: 30 February finds 乙 by month and 乙 and 丄 by year, but by day it is no
    // date and matches the document without one. The stored time of 08:00 does not disturb a
    // search by day. An empty keyword matches everything, and letters are compared with their
    // case.
    const std::pair<Query, QString> cases[] = {
        {{.kind = in, .includesArchives = true}, u"乙 丄 A 旧甲"_s},
        {arrived(DateCondition::Day, 2, 10), u"乙"_s},
        {arrived(DateCondition::Day, 2, 30), u"A"_s},
        {arrived(DateCondition::Month, 2, 30), u"乙"_s},
        {arrived(DateCondition::Year, 2, 30), u"乙 丄"_s},
        {{.kind = in, .dates = {{u"登记日期"_s, DateCondition::Day, 2025, 6, 15}}}, u"A"_s},
        {keyword({}), u"乙 丄 A"_s},
        {keyword(u"A"_s), u"A"_s},
        {keyword(u"a"_s), {}},
    };
    for (size_t index = 0; index < std::size(cases); ++index)
        EXPECT_EQ(found(cases[index].first), cases[index].second) << "case " << index;
    // No document can hold a character that GBK lacks, and the clerk is told so.
    Query unheld = keyword(u"䶮"_s);
    // The refusal quotes this text as the place of the bad character, so it must be the caption
    // the clerk sees.
    unheld.texts.front().where = u"【按文件中包含的关键词】"_s;
    EXPECT_THAT(
        refusalOf([&] { found(unheld); }),
        HasText(
            u"【按文件中包含的关键词】中的字符【䶮】(U+4DAE)不在本系统使用的GBK字库中，本系统的资料中不会有这个字符"_s));
}

} // namespace
} // namespace tolvenar::test
