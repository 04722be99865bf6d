/*
 * Lays out the scoring screen and switches it between taking a player's scores and having just
 * recorded them. score() computes and checks a result, stores it and only then shows it; moveBy()
 * brings a neighbouring player's stored result into the same widgets. Scores are read from the
 * table again for every save, move and ranking, while the basic data is the copy taken at
 * construction. offer() sets the buttons from the current player number, so showPlayer() has to
 * run before it.
 */
#include "contest/scoring_panel.h"

#include "core/errors.h"

namespace tolvenar::contest {

using namespace ui;

namespace {

TextBox* fact(const char* name, const QString& value)
{
    TextBox* box = TextBox::readOnly(name);
    box->setValue(value);
    return box;
}

QWidget* named(const char* name, QWidget* widget)
{
    widget->setObjectName(name);
    return widget;
}

} // namespace

ScoringPanel::ScoringPanel(const Context& context, const Contest& contest)
    : Panel(context, "scoring"), basics_(contest.basics)
{
    const auto figure = [](QStringView text) { return styled(label(text), Look::Figure); };
    QWidget* display = named("Cont_xs1", group(Row{figure(u"第"), playerNumber_, figure(u"号选手")}));
    QWidget* entry = named(
        "Cont_bfsr1", card(u"竞赛成绩", Column{grow(grid_), Row{stretch, styled(score_, Look::Primary)}}));
    setBody(Column{
        Row{heading(u"竞赛成绩裁定"), stretch},
        header(),
        grow(Row{grow(Column{card(aligned(display, Qt::AlignCenter)), grow(resultCard())}, 5), grow(entry, 3),
                 grow(ranking_, 6)}),
    });
    // The check box reports only changes, so the hidden state at the start is set by a direct
    // call.
    showRanking(false);

    on(details_, &QCheckBox::toggled, &ScoringPanel::showRanking);
    // Closing goes through the check box, whose signal then hides the ranking. Hiding it directly
    // would leave the box checked.
    on(ranking_, &RankingPanel::closeWanted, [this] { details_->setChecked(false); });
    on(ranking_, &RankingPanel::sheetWanted, [this] { emit sheetWanted(ranking_->placings()); });

    const std::optional<int> unscored = firstUnscored(contest);
    // Opens at the first player still to be scored, or at the last player once all have a score.
    showPlayer(unscored.value_or(basics_.bilaixs_shul1));
    // A lone player cannot be reached by moving, so a stored result has to be fetched here.
    if (hasLonePlayer())
        showResult(storedResult(contest, player_));
    // With everyone scored, scoring starts switched off at the last player; moving back switches
    // it on again.
    offer(unscored.has_value(), false);
}

Item ScoringPanel::header() const
{
    const QString counts =
        u"竞赛选手共%1位，裁判共%2位"_s.arg(basics_.bilaixs_shul1).arg(basics_.bilaicp_shul1);
    return named("Cont_zljb1",
                 card(Form(3, {
                                  {u"竞赛名称：", fact("contestName", basics_.key.name), 2},
                                  {u"竞赛时间：", fact("date", basics_.key.date)},
                                  {u"竞赛地点：", fact("place", basics_.key.place), 2},
                                  {u"满分分值：", Row{grow(fact("fullMark", u"%1分"_s.arg(basics_.fullMark))),
                                                      label(counts, "counts")}},
                              })));
}

Item ScoringPanel::resultCard()
{
    finalScore_->setAlignment(Qt::AlignCenter);
    // The width hint of the large figure is ignored, so its text does not decide how wide the
    // column becomes.
    finalScore_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Minimum);
    std::vector<Item> body{grow(finalScore_)};
    for (QLabel* line : lines_) {
        line->setWordWrap(true);
        line->setAlignment(Qt::AlignCenter);
        body.emplace_back(styled(line, Look::Heading));
    }
    body.push_back(gap(spacing));
    body.push_back(Row{details_, stretch, previous_, next_});
    return named("Cont_cjzs1", card(u"比赛结果简述", Column(body)));
}

void ScoringPanel::showResult(const std::optional<Result>& result)
{
    // Without a result an empty list sets every box to 0, so no score of the previous player stays
    // behind.
    grid_->setScores(result ? result->byJudge : std::vector<Score>());
    finalScore_->setText(result ? result->finalScore.text() : QString());
    for (int index = 0; QLabel * line : lines_)
        line->setText(result ? result->lines[index++] : QString());
}

void ScoringPanel::showPlayer(int player)
{
    player_ = player;
    playerNumber_->setNum(player);
}

void ScoringPanel::offer(bool scoring, bool next)
{
    // A score is corrected by moving away and back, and a lone player leaves nowhere to move to.
    score_->setEnabled(scoring || hasLonePlayer());
    // Both ends are guarded here: the buttons are what keeps moveBy() between player 1 and the
    // last one.
    next_->setEnabled(next && player_ < basics_.bilaixs_shul1);
    previous_->setEnabled(player_ > 1);
}

bool ScoringPanel::scoresAreMeant(const std::vector<Score>& scores)
{
    const Score fullMark = Score::whole(basics_.fullMark);
    // A score equal to the full mark passes. The distance from the beginning is the judge's index,
    // counted from 0: an excess by judge 3 gives 2.
    if (const auto above = std::ranges::find_if(scores, [&](Score score) { return score > fullMark; });
        above != scores.end()) {
        // The focus moves before the throw, since nothing after it runs.
        grid_->goToJudge(above - scores.begin());
        throw Refusal(u"对不起，您录入的【裁判成绩】有超过您设定的满分%1分的裁定分值！\n请修改！"_s.arg(
            basics_.fullMark));
    }
    // An empty box counts as 0 too, so this also catches a judge who was forgotten. One
    // confirmation covers all zeros in the list.
    const auto zero = std::ranges::find(scores, Score());
    if (zero == scores.end() ||
        desk().confirm(Title::Special,
                       u"对不起，您录入的【裁判成绩】有0分的裁定分值！\n您确定裁定分值有为0分的吗？"_s))
        return true;
    grid_->goToJudge(zero - scores.begin());
    return false;
}

void ScoringPanel::score()
{
    // This comes before anything is stored or shown, so a refusal over too few judges leaves both
    // as they were.
    const Result result = resultOf(basics_, player_, grid_->scores());
    if (!scoresAreMeant(result.byJudge))
        return;
    // The stored book is read afresh and only this player's entry is put into it, so the scores of
    // the others are carried over.
    ScoreBook book = contests_.read(basics_.key).scores;
    book.put(player_, result.byJudge, result.finalScore);
    contests_.saveScores(basics_.key, book);

    // Shown only after saving: if that throws, the buttons still allow another try.
    showResult(result);
    // Has to precede the choice of focus below, which asks whether next_ is enabled. After the
    // last player it is not, and the focus goes to details_.
    offer(false, true);
    (next_->isEnabled() ? static_cast<QWidget*>(next_) : details_)->setFocus();
    desk().copyToClipboard(result.lines.join(u'\n'));
    desk().inform(Title::Special,
                  u"%1选手的竞赛成绩记录完毕！\n具体成绩在左边的【比赛结果简述】栏中显示！\n"
                  "注：该比赛结果也已经存储到系统【剪贴板】中！"_s.arg(playerRole.numberText(player_)));
}

void ScoringPanel::moveBy(int step)
{
    // Read before the screen changes, so that a failed read leaves the current player in place.
    const std::optional<Result> stored = storedResult(contests_.read(basics_.key), player_ + step);
    // Moving back from player 4 to 3 always opens the way forward again, as 4 had been reached
    // already. Moving on to 4 opens it only if 4 has a stored result.
    showPlayer(player_ + step);
    showResult(stored);
    // The way forward leads only past players who have been scored.
    offer(true, step < 0 || stored.has_value());
    focusScores();
}

void ScoringPanel::showRanking(bool shown)
{
    // Built from the stored scores each time the ranking opens, so nothing has to update it while
    // it is hidden.
    if (shown)
        ranking_->setPlacings(ranking(contests_.read(basics_.key)));
    ranking_->setEnabled(shown);
    ranking_->setVisible(shown);
}

} // namespace tolvenar::contest
