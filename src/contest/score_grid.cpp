/*
 * Shows one score box per judge in a scrolling form and turns the boxes into scores and back. The
 * constructor creates the boxes in judge order, so index 0 is judge 1 in scores, setScores and
 * goToJudge alike. An event filter on the boxes moves between judges by key and selects a score on
 * a click.
 */
#include "contest/score_grid.h"

#include "contest/person.h"
#include "ui/controls.h"
#include "ui/layouts.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>

namespace tolvenar::contest {

using namespace ui;

namespace {

// An empty box or a lone minus passes the validator but is no number, and counts as zero.
Score scoreIn(const TextBox* box)
{
    return Score::parse(box->value()).value_or(Score());
}

} // namespace

ScoreGrid::ScoreGrid(int judges)
{
    setObjectName("jsjg_cjlrzk");
    const auto* numbers = new QRegularExpressionValidator(
        QRegularExpression(
            uR"(-?[0-9]{0,%1}(\.[0-9]{0,%2})?)"_s.arg(Score::wholeDigits).arg(Score::decimals)),
        this);

    std::vector<Field> rows{{note(u"裁    判"), aligned(note(u"裁判成绩"), Qt::AlignRight)}};
    for (int judge = 1; judge <= judges; ++judge) {
        auto* box = new TextBox(("score" + std::to_string(judge)).c_str());
        box->setValidator(numbers);
        box->setAlignment(Qt::AlignRight);
        // In Chinese mode, the decimal point would come as a full stop.
        box->setAttribute(Qt::WA_InputMethodEnabled, false);
        box->installEventFilter(this);
        // Rewrites the input in its stored form, so 92.5 becomes 92.5000 and an empty box 0.0000.
        connect(box, &TextBox::left, box, [box] { box->setValue(scoreIn(box).text()); });
        boxes_.push_back(box);
        rows.push_back({label(judgeLabel(judge)), box});
    }
    setScores({});

    setFrameShape(NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    // A large jury scrolls in here, and must not push the buttons off the screen.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    setWidget(group(Column{Form(1, rows), stretch}));
    widget()->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
}

std::vector<Score> ScoreGrid::scores() const
{
    std::vector<Score> scores;
    std::ranges::transform(boxes_, std::back_inserter(scores), scoreIn);
    return scores;
}

// Boxes beyond the given scores are reset to 0.0000, so an empty list clears the grid; surplus
// scores are ignored.
void ScoreGrid::setScores(const std::vector<Score>& scores)
{
    for (size_t index = 0; index < boxes_.size(); ++index)
        boxes_[index]->setValue((index < scores.size() ? scores[index] : Score()).text());
}

// The index counts from 0 and must be below the number of boxes.
void ScoreGrid::goToJudge(size_t index)
{
    boxes_[index]->revisit();
    ensureWidgetVisible(boxes_[index]);
}

bool ScoreGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::MouseButtonRelease)
        return QScrollArea::eventFilter(watched, event);
    const auto box = std::ranges::find(boxes_, watched);
    if (box == boxes_.end())
        return false;

    if (event->type() == QEvent::MouseButtonRelease) {
        // Digits typed into the middle of "0.0000" would make a score that nobody meant.
        if (!(*box)->isModified() && !(*box)->hasSelectedText())
            (*box)->selectAll();
        // The click still reaches the box, which handles it as usual.
        return false;
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool down = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down;
    if (!down && key != Qt::Key_Up)
        return false;
    // Wraps around at both ends: with three boxes, Up from index 0 gives (0 + 2) % 3 = 2, and Down
    // from 2 gives 0. Adding size - 1 avoids a negative index.
    goToJudge((box - boxes_.begin() + (down ? 1 : boxes_.size() - 1)) % boxes_.size());
    // The key is consumed here, so neither the box nor the scroll area acts on it as well.
    return true;
}

} // namespace tolvenar::contest
