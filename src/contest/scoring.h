#pragma once

#include "contest/contest.h"

namespace tolvenar::contest {

/// More judges than this could not be typed in, nor their lines be stored, in any useful time.
inline constexpr int largestJury = 1000;

/// Refuses a contest that has no players, no judges, or too many judges.
void checkScorable(const BasicData& basics);

/// The lowest player number without a final score; nothing once all have one.
std::optional<int> firstUnscored(const Contest& contest);

/// Mean of the judges' scores; with `dropExtremes`, without one highest and one lowest.
/// Refuses when that would leave none.
Score finalScore(std::vector<Score> scores, bool dropExtremes);

struct Result {
    std::vector<Score> byJudge; ///< judge 1 first
    Score finalScore;
    QStringList lines; ///< four: who, the highest score, the lowest, the final score
};

Result resultOf(const BasicData& basics, int player, const std::vector<Score>& byJudge);
/// Nothing for a player who has not been scored.
std::optional<Result> storedResult(const Contest& contest, int player);

struct Placing {
    QString place; ///< 第1名
    Person player; ///< only the number, for one who is not listed
    Score score;
};

/// The scored players, the best first. Of two with equal scores, the one scored first ranks higher.
std::vector<Placing> ranking(const Contest& contest);

} // namespace tolvenar::contest
