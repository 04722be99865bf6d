/*
 * Pins down the contest rules below the screens: exact scores, the lines kept in the memo columns,
 * the table file itself and the workbook names. Scores are parsed from text and averaged by
 * finalScore, while Roster and ScoreBook turn people and scores into GBK lines and back. Those
 * lines are compared as bytes wherever damage is involved, since a decoded text could hide a
 * change.
 */
#include "contest/contest_workbooks.h"
#include "contest_fixture.h"
#include "core/gbk.h"
#include "core/paths.h"
#include "support/fault_sweep.h"

namespace tolvenar::test {
namespace {

using namespace contest;

std::vector<Score> scores(QStringView texts)
{
    std::vector<Score> parsed;
    // The texts are parted by single spaces; a double one would yield an empty text, which parse
    // refuses. value() makes such a slip fail loudly.
    for (const QString& text : texts.toString().split(u' '))
        parsed.push_back(Score::parse(text).value());
    return parsed;
}

TEST(Scores, AreExactAndRoundHalfAwayFromZero)
{
    // With the extremes dropped, 90 95 95 80 loses one 95 and the 80, and (90 + 95) / 2 is 92.5;
    // with all four it is 360 / 4 = 90. Halves go away from zero: 2.0005 / 2 = 1.00025 becomes
    // 1.0003, and the negative pair gives -0.0003. A mean that rounds to zero loses its minus
    // sign. In the last case the sum needs eleven digits before the point although the mean fits
    // in ten.
    const struct {
        QStringView given;
        bool dropExtremes;
        QStringView mean;
    } cases[] = {
        {u"90 95 95 80", true, u"92.5000"},
        {u"90 95 95 80", false, u"90.0000"},
        {u"88 88 88 88", true, u"88.0000"},
        {u"92 92 93", false, u"92.3333"},
        {u"92 93 93", false, u"92.6667"},
        {u"1.0002 1.0003", false, u"1.0003"},
        {u"-.0002 -.0003", false, u"-0.0003"},
        {u"-0.0001 0 0", false, u"0.0000"},
        {u"1.00005", false, u"1.0001"},
        {u"9999999999.9999 9999999999.9999", false, u"9999999999.9999"},
    };
    for (const auto& [given, dropExtremes, mean] : cases)
        EXPECT_EQ(finalScore(scores(given), dropExtremes).text(), mean.toString()) << given.toString();
    // Eleven whole digits are one too many, and full-width digits and exponents do not count as
    // numbers.
    for (const QStringView text : {u"", u"-", u".", u"9x", u"1e3", u"１２", u"12345678901"})
        EXPECT_FALSE(Score::parse(text.toString())) << text.toString();
}

TEST(ScoreLines, RescoringKeepsTheFinalsPlaceAndMovesTheJudgesLines)
{
    ScoreBook book;
    // Player 1 is scored twice, with 11 in between. The final is rewritten where it stood, but the
    // old judge's line goes and the new ones follow those of 11. 第11号 must not be taken for 第1号.
    for (const auto& [player, given] : {std::pair(1, u"70"), {11, u"80"}, {1, u"95.5 9"}})
        book.put(player, scores(given), scores(given).front());
    EXPECT_EQ(gbk::decode(book.finalsMemo()), u"第1号●●95.5000分\n第11号●●80.0000分"_s);
    EXPECT_EQ(gbk::decode(book.judgesMemo()),
              u"第11号▲■第1位裁判▲■80.0000分\n第1号▲■第1位裁判▲■95.5000分\n第1号▲■第2位裁判▲■9.0000分"_s);
}

TEST(MemoLines, AMalformedLineHarmsNoOtherAndSurvives)
{
    // The space after \xFF matters: b is a hexadecimal digit too and would be drawn into the
    // escape.
    const Bytes junk = "\xFF broken";
    Contest contest = {{.bilaixs_shul1 = 3, .bilaicp_shul1 = 2}};
    contest.players = Roster(playerRole, junk + gbk::encode(u"\n\n第1号☆★王芳\r\n"));
    contest.scores = ScoreBook(gbk::encode(u"第1号●●80.0000分\n第2号●●很好分\n第3号●●90.0000分\n") + junk,
                               junk + gbk::encode(u"\n第1号▲■第1位裁判\n第1号▲■第2位裁判▲■80.0000分"));
    // 很好分 is not a number, so player 2 counts as unscored although a line exists.
    EXPECT_EQ(firstUnscored(contest), 2);
    // The first judge's line has no score and is read as 0.
    EXPECT_EQ(storedResult(contest, 1)->byJudge, scores(u"0 80"));
    ASSERT_EQ(ranking(contest).size(), 2);
    // Player 3 leads with 90 although the roster has no line for that number; 王芳 follows with 80.
    EXPECT_EQ(ranking(contest)[1].player.name, u"王芳"_s);

    // The unreadable final of player 2 is replaced in its own place, and the junk after the last
    // line stays last.
    contest.scores.put(2, scores(u"1 1"), Score::whole(1));
    EXPECT_EQ(contest.scores.finalsMemo(),
              gbk::encode(u"第1号●●80.0000分\n第2号●●1.0000分\n第3号●●90.0000分\n") + junk);
    contest.players.append({u"第2号"_s, u" 李强 "_s});
    // Writing drops the blank line and the carriage return and trims the new name. The short line
    // of 王芳 is kept as it was, while the new one gets a separator for each of its empty fields.
    EXPECT_EQ(contest.players.memo(), junk + gbk::encode(u"\n第1号☆★王芳\n第2号☆★李强☆★☆★☆★☆★☆★"));
}

TEST(MemoLines, AFieldCannotBreakItsLine)
{
    Roster judges(judgeRole);
    for (const QStringView unit : {u"甲☆★乙", u"甲●●", u"▲■", u"甲\n乙", u"甲\r乙"})
        EXPECT_THAT(refusalOf([&] { judges.append({.unit = unit.toString()}); }),
                    HasText(u"【裁判单位】中不能有"_s));

    // The bytes of the last three characters hold those of the separator, one byte out of step.
    const Person awkward{
        .number = u"第1位"_s, .name = u"★星☆"_s, .unit = gbk::decode("\xB0\xA1\xEE\xA1\xEF\xA1")};
    // The name ends in ☆ and meets the separator as ☆☆★, where the split has to fall before the
    // second ☆.
    judges.append(awkward);
    EXPECT_EQ(Roster(judgeRole, judges.memo()).people(), std::vector{awkward});
}

using ContestFile = ContestTest;

TEST_F(ContestFile, HasItsColumnsAndLinesToTheByte)
{
    contests().save(speechContest());
    EXPECT_EQ(runPython("import dbfread, sys\n"
                        "print(*[f'{f.name}{f.type}{f.length}' for f in dbfread.DBF(sys.argv[1]).fields])",
                        {store().path(Jingsaixt_zk.tableFile())})
                  .trimmed(),
              u"序号N10 竞赛时间C40 竞赛地点C160 竞赛名称C160 竞赛选手N10 选手明细M4 竞赛裁判N10 裁判明细M4 "
              "选手得分M4 裁判计分M4 备注M4 高低分L1 满分N8"_s);
    // A player's line has seven fields and a judge's nine. 李强 has no telephone, so that line ends
    // in a bare separator. Both score memos are still empty.
    EXPECT_EQ(dbfread(store().path(Jingsaixt_zk.tableFile()))[1].join(u'|'),
              u"1|2026年05月08日|厂部礼堂|青年演讲比赛|3|第1号☆★王芳☆★女☆★26☆★本科☆★第一车间☆★0371123\n"
              "第2号☆★李强☆★男☆★31☆★技师班☆★质检科☆★|4|第1位☆★赵明☆★男☆★50☆★本科☆★教授☆★朗诵☆★市党校☆★139"
              "|||每人限时五分钟。|True|100"_s);
}

TEST_F(ContestFile, StoresBothScoreMemosOrNeither)
{
    const Contest contest = speechContest();
    contests().save(contest);
    ScoreBook book;
    book.put(1, scores(u"90 95 95 80"), Score::whole(92));
    // The scores of player 1 are stored before the sweep, so neither memo is empty and a save that
    // stopped halfway would leave one old and one new.
    contests().saveScores(contest.basics.key, book);
    book.put(2, scores(u"70 75 75 80"), Score::whole(75));
    sweepFaults(root(),
                [&](store::Store& store) { ContestTable(store).saveScores(contest.basics.key, book); });
}

TEST_F(ContestFile, AnotherTableUnderItsNameIsLeftAlone)
{
    store::Transaction transaction(store());
    // A readable table with foreign columns is refused just as a broken one would be, instead of
    // being overwritten.
    transaction.put(Jingsaixt_zk, dbf::Table({dbf::Column::text(u"别的", 4)}));
    transaction.commit();
    EXPECT_THROW(contests().prepare(), DamagedFile);
}

TEST(ContestWorkbooks, KeepTheirTitleInTheLongestFileName)
{
    // 80 Chinese characters take 160 bytes in GBK, the full width of the 竞赛名称 column. The title
    // comes last in the file name, where a plain cut would remove it first.
    const ContestKey key{.name = QString(80, u'赛')};
    EXPECT_TRUE(safeFileName(fileNameFor(key, rankingSheet(key, {}))).endsWith(u"赛选手竞赛成绩表"));
}

} // namespace
} // namespace tolvenar::test
