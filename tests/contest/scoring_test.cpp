/*
 * Drives the scoring screen as a clerk would: a contest is opened and started, scores are typed
 * with Enter, and the outcome is read back from labels, button states, stored columns, the
 * clipboard and the written sheet. A dialog is announced to the desk before the click that raises
 * it, so the order of those lines matters. Closing the screen and starting again checks that its
 * state can be rebuilt from what was stored.
 */
#include "contest_fixture.h"
#include "support/shown_values.h"
#include "ui/boxes.h"

#include <QApplication>
#include <QTest>

namespace tolvenar::test {
namespace {

class ContestScoring : public ContestTest {
protected:
    void start(const contest::Contest& contest)
    {
        openWith(contest);
        click("start");
    }

    /// From the box that has the focus, with Enter after each.
    void enter(QStringView scores)
    {
        // The keys go to whatever has the focus at that moment, so a list reaches the right boxes
        // only if Enter moves the focus on.
        for (const QString& score : scores.toString().split(u' ')) {
            QTest::keyClicks(QApplication::focusWidget(), score);
            press(Qt::Key_Return);
        }
    }

    void score(QStringView scores)
    {
        enter(scores);
        // This helper is for scores that must be accepted. Where a refusal is expected, the tests
        // call enter() and announce the refusal themselves.
        desk.willBeTold(u"号选手的竞赛成绩记录完毕！");
        click("score");
    }

    /// The player's number, then 确定, 下一位 and 上一位.
    QString state() { return text("Label_ws1") + u':' + enabled({"score", "next", "previous"}); }
};

TEST_F(ContestScoring, TheHeaderShowsALongNameWhole)
{
    contest::Contest contest = speechContest();
    // 148 of its 160 bytes.
    contest.basics.key.name =
        u"二〇二六年度全市机械行业青年职工“学技术、练本领、当先锋”主题演讲比赛暨第三届职工技能文化节开幕式决赛"
        "（市总工会、市机械行业协会联合主办）"_s;
    start(contest);
    screenshot("contest-scoring-long-name");
    EXPECT_EQ(faultInShownValue(find<ui::TextBox>("contestName")), QString());
    // A name that happened to fit on one line would prove nothing about wrapping.
    EXPECT_GT(ui::shownText(find<ui::TextBox>("contestName")).lines.size(), 1);
}

TEST_F(ContestScoring, ChecksTheScoresThenStoresShowsAndCopiesTheResult)
{
    start(speechContest());
    EXPECT_FALSE(isVisible("Cont_jbzlsz1"));
    // The tail "1:100" is player 1 with 确定 enabled and both moves disabled.
    EXPECT_EQ(text("counts") + text("fullMark") + state(), u"竞赛选手共3位，裁判共4位100分1:100"_s);

    // Four scores fill the four boxes, and the last Enter brings the focus round to the first one.
    enter(u"90 100.0001 95 0");
    EXPECT_TRUE(find("score1")->hasFocus());
    desk.willBeTold(u"有超过您设定的满分100分的裁定分值！");
    click("score");
    // The refusal has put the focus into the box at fault, so 95 replaces 100.0001. In the same
    // way the answer no leads to the fourth box, where 80 then replaces the 0.
    enter(u"95");
    desk.willAnswerNo(u"您确定裁定分值有为0分的吗？");
    click("score");
    EXPECT_EQ(stored(u"选手得分"), QString());
    score(u"80");

    // Of 90, 95, 95 and 80, one 95 and the 80 are dropped, and (90 + 95) / 2 gives 92.5. An equal
    // second highest score still counts.
    EXPECT_EQ(
        desk.clipboard,
        u"第1号选手\n除掉一个最高分95.0000分\n除掉一个最低分80.0000分\n第1号选手的最终得分为92.5000分"_s);
    EXPECT_EQ(text("finalScore") + text("Label_cs3") + state(), u"92.5000除掉一个最低分80.0000分1:010"_s);
    EXPECT_EQ(stored(u"选手得分"), u"第1号●●92.5000分"_s);
    EXPECT_THAT(stored(u"裁判计分"), HasText(u"第1号▲■第3位裁判▲■95.0000分\n第1号▲■第4位裁判▲■80.0000分"_s));
    screenshot("contest-scoring");
}

TEST_F(ContestScoring, MovesOnlyPastScoredPlayersAndResumesWhereItStopped)
{
    contest::Contest contest = speechContest();
    // Nothing is dropped in this contest, so all four scores count: 360 / 4 = 90, and after the
    // first becomes 91, 361 / 4 = 90.25.
    contest.basics.Jfsfbkgdf_sy1 = false;
    start(contest);
    score(u"90 95 95 80");
    press(Qt::Key_Return);
    // Enter on a scored player moves on. The expected text is "2:101", then "0.0000", then an
    // empty result label.
    EXPECT_EQ(state() + text("score1") + text("Label_cs4"), u"2:1010.0000"_s);
    score(u"70 70 70 70");
    click("previous");
    EXPECT_EQ(state() + text("score4") + text("Label_cs2") + text("Label_cs4"),
              u"1:11080.0000最高分为95.0000分第1号选手的最终得分为90.0000分"_s);
    score(u"91");
    click("next");
    EXPECT_EQ(state() + text("score1"), u"2:11170.0000"_s);
    EXPECT_EQ(stored(u"选手得分"), u"第1号●●90.2500分\n第2号●●70.0000分"_s);

    closeScreen();
    start(contest);
    // Players 1 and 2 have results, so the screen opens at the first player without one.
    EXPECT_EQ(state(), u"3:101"_s);
    score(u"60 60 60 60");
    // Once the last player is scored, 上一位 is the one button left, and reopening the finished
    // contest gives the same state.
    EXPECT_EQ(state(), u"3:001"_s);
    closeScreen();
    start(contest);
    EXPECT_EQ(state(), u"3:001"_s);
}

// However fast the keys come, and by whichever Enter.
TEST_F(ContestScoring, EachScoreTypedAheadGoesToItsOwnJudge)
{
    contest::Contest contest = speechContest();
    contest.basics.bilaicp_shul1 = 1000;
    start(contest);
    // The keys are sent in one run, so a score would land in the wrong box if the focus moved
    // late. The fifth box must stay at zero and hold the focus.
    typeAhead(u"57\n64\n81\n9\n");
    EXPECT_EQ(QStringList({text("score1"), text("score2"), text("score3"), text("score4"), text("score5")})
                  .join(u' '),
              u"57.0000 64.0000 81.0000 9.0000 0.0000"_s);
    EXPECT_TRUE(find("score5")->hasFocus());
    screenshot("contest-scoring-typed-ahead");
}

TEST_F(ContestScoring, TheScoreOfALonePlayerCanBeCorrected)
{
    contest::Contest contest = speechContest();
    contest.basics.bilaixs_shul1 = 1;
    start(contest);
    score(u"9 90 90 9");
    // With no other player to come back from, 确定 has to stay enabled, or a wrong score could not
    // be corrected.
    EXPECT_EQ(state(), u"1:100"_s);
    closeScreen();
    start(contest);
    // The stored 9 90 90 9 must have come back: 90 replaces the first 9, and dropping a 90 and the
    // 9 leaves 90. Boxes reset to zero would raise the question about zeros instead.
    score(u"90");
    EXPECT_EQ(stored(u"选手得分"), u"第1号●●90.0000分"_s);
}

TEST_F(ContestScoring, RefusesWhatCannotBeScored)
{
    contest::Contest contest = speechContest();
    contest.basics.bilaicp_shul1 = 0;
    desk.willBeTold(u"不能开始");
    start(contest);
    closeScreen();

    contest.basics.bilaicp_shul1 = 2;
    // The screen must open without building something for each of these players.
    contest.basics.bilaixs_shul1 = 900'000'000;
    start(contest);
    enter(u"90 80");
    // Dropping the highest and the lowest of two scores would leave nothing to average.
    desk.willBeTold(u"裁判少于3位");
    click("score");
    EXPECT_EQ(stored(u"选手得分") + stored(u"裁判计分"), QString());
}

TEST_F(ContestScoring, RanksAsOfTheTickWithEqualScoresInTheirOrder)
{
    contest::Contest contest = speechContest();
    contest.basics.bilaixs_shul1 = 4;
    contest.basics.bilaicp_shul1 = 12;
    contests().save(contest);
    // Players 3 and 1 tie at 85 and are stored in that order, so a sort by player number would
    // show up in the ranking.
    for (const auto& [player, points] : {std::pair(3, 85), {2, 92}, {1, 85}})
        contest.scores.put(player, {}, contest::Score::whole(points));
    contests().saveScores(contest.basics.key, contest.scores);
    start(contest);
    click("details");
    desk.willAnswerYes(u"有0分的裁定分值");
    score(u"0");
    // The ranking was opened before player 4 was scored and still counts three. Opening it again
    // brings in the fourth.
    EXPECT_EQ(listed("ranking", 1) + text("rankedCount"), u"第2号 第3号 第1号（共3位）"_s);
    click("closeRanking");
    EXPECT_FALSE(isVisible("Cont_mxcj1"));
    click("details");
    screenshot("contest-ranking");
    EXPECT_FALSE(find("leaveRanking")->visibleRegion().isEmpty())
        << "twelve judges must not outgrow the window";

    const Xlsx sheet = written("rankingSheet", u"该竞赛选手的竞赛成绩", u"青年演讲比赛选手竞赛成绩表"_s);
    QStringList lines;
    for (const QStringList& row : sheet.rows)
        lines.append(row.join(u'|'));
    // Players 3 and 4 have no personal data, so those cells are blank. The result of 0 also prints
    // as a blank cell, though the player still gets a rank.
    EXPECT_EQ(lines.join(u'\n'), uR"(|||选手竞赛成绩表|||||
竞赛名称：青年演讲比赛||||||||
竞赛时间：2026年05月08日||||||||
竞赛地点：厂部礼堂||||||||
名次|编号|姓名|竞赛得分|选手单位|性别|年龄|学历|联系电话
第1名|第2号|李强|92.0000|质检科|男|31|技师班|
第2名|第3号||85.0000|||||
第3名|第1号|王芳|85.0000|第一车间|女|26|本科|0371123
第4名|第4号|||||||)"_s);
    EXPECT_EQ(sheet.merges, QStringList());
    EXPECT_EQ(sheet.style("D1"), u"黑体 16 - - ----"_s);
    // Row 8 holds the telephone number 0371123, which keeps its leading zero because the cell is
    // formatted as text.
    EXPECT_EQ(sheet.style("I8"), u"宋体 10 center distributed tttt @"_s);
    EXPECT_EQ(sheet.widths, QList<double>(9, 10.0));
    EXPECT_EQ(sheet.heights, QList<double>(9, 0.6));
}

} // namespace
} // namespace tolvenar::test
