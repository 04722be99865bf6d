#pragma once

#include "contest/contest.h"
#include "ui/boxes.h"
#include "ui/date_boxes.h"
#include "ui/panel.h"

namespace tolvenar::contest {

/// A contest's basic data. Its remarks box is placed on a page of its own by whoever holds the pages.
class BasicsPage : public ui::Panel {
    Q_OBJECT

public:
    explicit BasicsPage(const ui::Context& context);

    QWidget* remarksBox() const { return remarks_; }

    void showData(const BasicData& basics);
    /// For a new contest, which keeps the day and the rule about the extremes.
    void clear();
    void setEditable(bool editable);

    bool isNamed() const { return !name_->value().isEmpty() && !place_->value().isEmpty(); }
    /// These refuse a box that is not filled in, and put the cursor there.
    ContestKey key();
    BasicData data();

signals:
    void playerCountTyped(int count);
    void judgeCountTyped(int count);
    void needsAttention();

private:
    void require(bool isFilled, QWidget* box, QStringView what);
    void showNumbers(const BasicData& basics);

    static constexpr int largestCount = 999'999'999;
    static constexpr int largestMark = 99'999'999;

    ui::TextBox* name_ = new ui::TextBox("contestName", ContestKey::textWidth);
    ui::TextBox* place_ = new ui::TextBox("place", ContestKey::textWidth);
    ui::DateSpinners* day_ = new ui::DateSpinners("date", clock().today());
    ui::Spinner* players_ = ui::spinner("playerCount", 0, largestCount, 0);
    ui::Spinner* judges_ = ui::spinner("judgeCount", 0, largestCount, 0);
    QCheckBox* dropsExtremes_ = ui::checkBox({}, "dropsExtremes");
    ui::Spinner* fullMark_ = ui::spinner("fullMark", 0, largestMark, 0);
    ui::MemoBox* remarks_ = new ui::MemoBox("remarks");
    /// The date of the contest shown, as stored.
    QString shownDate_;
};

} // namespace tolvenar::contest
