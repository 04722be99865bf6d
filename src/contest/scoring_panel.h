/*
 * Declares the scoring panel, whose widgets and button handlers are set up by the member
 * initializers and then arranged by the constructor. The initializers run in the order of
 * declaration and use store() and context(), so members that others read must stay above them.
 */
#pragma once

#include "contest/contest_table.h"
#include "contest/ranking_panel.h"
#include "contest/score_grid.h"

namespace tolvenar::contest {

/// Scores a contest's players one after the other, in front of an audience.
class ScoringPanel : public ui::Panel {
    Q_OBJECT

public:
    /// For a contest that checkScorable() accepts.
    ScoringPanel(const ui::Context& context, const Contest& contest);

    void focusScores() { grid_->goToJudge(0); }

signals:
    // The type is spelled with its full namespace because Qt's meta-object system records it as
    // written.
    void sheetWanted(const std::vector<tolvenar::contest::Placing>& placings);

private:
    ui::Item header() const;
    ui::Item resultCard();
    void showResult(const std::optional<Result>& result);
    void showPlayer(int player);
    bool hasLonePlayer() const { return basics_.bilaixs_shul1 == 1; }
    // `next` is a permission only: at the last player the way forward stays closed regardless.
    void offer(bool scoring, bool next);

    // False when the clerk takes a zero back; throws a Refusal for a score above the full mark.
    bool scoresAreMeant(const std::vector<Score>& scores);
    void score();
    void moveBy(int step);
    void showRanking(bool shown);

    ContestTable contests_{store()};
    // Must stay above grid_, which takes its number of boxes from here.
    BasicData basics_;
    // Counted from 1, unlike the index that goToJudge() takes.
    int player_ = 1;

    QLabel* playerNumber_ = ui::styled(ui::label({}, "Label_ws1"), ui::Look::Figure);
    QLabel* finalScore_ = ui::styled(ui::label({}, "finalScore"), ui::Look::Billboard);
    std::array<QLabel*, 4> lines_{ui::label({}, "Label_cs1"), ui::label({}, "Label_cs2"),
                                  ui::label({}, "Label_cs3"), ui::label({}, "Label_cs4")};
    ScoreGrid* grid_ = new ScoreGrid(basics_.bilaicp_shul1);
    RankingPanel* ranking_ = new RankingPanel(context());
    QCheckBox* details_ = ui::checkBox(u"详细", "details");
    QPushButton* previous_ = button(u"上一位", "previous", [this] { moveBy(-1); });
    QPushButton* next_ = button(u"下一位", "next", [this] { moveBy(1); });
    QPushButton* score_ = button(u"确定", "score", &ScoringPanel::score);
};

} // namespace tolvenar::contest
