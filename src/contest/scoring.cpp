/*
 * Turns the judges' scores into a final score, the four lines told of a player, and the ranking of
 * a contest. A new score goes through resultOf(), which computes the mean; storedResult() builds
 * the same kind of Result from saved scores and takes the saved final score as it is. Both get
 * their text from resultLines(), so a result reads alike when it is given and when it is looked
 * up. The functions keep no state and leave the contest unchanged.
 */
#include "contest/scoring.h"

#include "core/errors.h"

#include <QSet>

#include <algorithm>

namespace tolvenar::contest {
namespace {

QStringList resultLines(int player, const std::vector<Score>& scores, Score finalScore, bool dropExtremes)
{
    const QString who = playerRole.numberText(player) + playerRole.noun.toString();
    QStringList lines{who, {}, {}, u"%1的最终得分为%2分"_s.arg(who, finalScore.text())};
    if (!scores.empty()) {
        // Extremes exist only for a non-empty list. Without scores the two lines stay empty, but
        // the list still has four entries, which ScoringPanel::showResult() relies on.
        const auto [lowest, highest] = std::ranges::minmax(scores);
        lines[1] = (dropExtremes ? u"除掉一个最高分%1分"_s : u"最高分为%1分"_s).arg(highest.text());
        lines[2] = (dropExtremes ? u"除掉一个最低分%1分"_s : u"最低分为%1分"_s).arg(lowest.text());
    }
    return lines;
}

} // namespace

void checkScorable(const BasicData& basics)
{
    if (basics.bilaixs_shul1 == 0 || basics.bilaicp_shul1 == 0)
        throw Refusal(
            u"对不起，该竞赛没有设定【竞赛选手】数或【竞赛裁判】数，不能开始！\n请先【修改】基本资料！"_s);
    if (basics.bilaicp_shul1 > largestJury)
        throw Refusal(
            u"对不起，【竞赛裁判】最多只能有%1位，不能开始！\n请先【修改】基本资料！"_s.arg(largestJury));
}

std::optional<int> firstUnscored(const Contest& contest)
{
    // Collected first, so that each player costs one lookup. With players 1, 2 and 4 of 5 scored,
    // the answer is 3.
    QSet<QString> scored;
    for (const FinalScore& entry : contest.scores.finals())
        scored.insert(entry.player);
    for (int player = 1; player <= contest.basics.bilaixs_shul1; ++player) {
        if (!scored.contains(playerRole.numberText(player)))
            return player;
    }
    return std::nullopt;
}

Score finalScore(std::vector<Score> scores, bool dropExtremes)
{
    if (dropExtremes) {
        // Three scores leave one to average, two would leave none.
        if (scores.size() < 3)
            throw Refusal(u"对不起，裁判少于3位，除掉最高分和最低分后无法计算得分！\n"
                          "请关闭本窗口后重新打开，【修改】该竞赛的基本资料！"_s);
        // The vector is a copy, so the caller's scores stay in judge order. One score goes from
        // each end, even among equals: 9, 7, 9, 8 sorts to 7, 8, 9, 9 and leaves 8 and 9.
        std::ranges::sort(scores);
        scores.pop_back();
        scores.erase(scores.begin());
    }
    return Score::mean(scores);
}

Result resultOf(const BasicData& basics, int player, const std::vector<Score>& byJudge)
{
    const Score mean = finalScore(byJudge, basics.Jfsfbkgdf_sy1);
    return {byJudge, mean, resultLines(player, byJudge, mean, basics.Jfsfbkgdf_sy1)};
}

std::optional<Result> storedResult(const Contest& contest, int player)
{
    const std::optional<Score> stored = contest.scores.finalOf(player);
    if (!stored)
        return std::nullopt;

    // The jury may have had another size when the player was scored.
    std::vector<Score> given;
    QHash<QString, Score> byLabel;
    for (const auto& [label, score] : contest.scores.judgeScoresOf(player)) {
        given.push_back(score);
        byLabel.insert(label, score);
    }
    Result result{{}, *stored, resultLines(player, given, *stored, contest.basics.Jfsfbkgdf_sy1)};
    // One entry for each present judge, so the scores fit the boxes: a judge without a stored
    // score gets a default one. The lines above still count every stored score.
    for (int judge = 1; judge <= contest.basics.bilaicp_shul1; ++judge)
        result.byJudge.push_back(byLabel.value(judgeLabel(judge)));
    return result;
}

std::vector<Placing> ranking(const Contest& contest)
{
    std::vector<FinalScore> finals = contest.scores.finals();
    // Equal scores keep the order of finals() only because the sort is stable. They do not share a
    // place, which is the position in the list.
    std::ranges::stable_sort(finals, std::greater(), &FinalScore::score);

    const std::vector<Person> players = contest.players.people();
    std::vector<Placing> placings;
    for (const auto& [number, score] : finals) {
        const auto listed = std::ranges::find(players, number, &Person::number);
        placings.push_back({u"第%1名"_s.arg(placings.size() + 1),
                            listed == players.end() ? Person{number} : *listed, score});
    }
    return placings;
}

} // namespace tolvenar::contest
