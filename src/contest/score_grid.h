#pragma once

#include "contest/score.h"
#include "ui/boxes.h"

#include <QScrollArea>

namespace tolvenar::contest {

/// A box for each judge's score, named "score1", "score2" and so on. Enter moves down the judges, and from
/// the last back to the first.
class ScoreGrid : public QScrollArea {
public:
    explicit ScoreGrid(int judges);

    /// Judge 1 first. A box without a number counts as 0.
    std::vector<Score> scores() const;
    /// Judges beyond those given get 0.
    void setScores(const std::vector<Score>& scores);
    /// Counted from 0.
    void goToJudge(size_t index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<ui::TextBox*> boxes_;
};

} // namespace tolvenar::contest
