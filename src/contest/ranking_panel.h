#pragma once

#include "contest/scoring.h"
#include "ui/list_view.h"
#include "ui/panel.h"

namespace tolvenar::contest {

/// The ranking as of the moment when it was asked for.
class RankingPanel : public ui::Panel {
    Q_OBJECT

public:
    explicit RankingPanel(const ui::Context& context);

    const std::vector<Placing>& placings() const { return placings_; }
    void setPlacings(std::vector<Placing> placings);

signals:
    void closeWanted();
    void sheetWanted();

private:
    std::vector<Placing> placings_;
    ui::ListView* list_ =
        new ui::ListView("ranking", {u"名次"_s, u"编号"_s, u"姓名"_s, u"竞赛得分"_s, u"选手单位"_s});
    QLabel* count_ = ui::label({}, "rankedCount");
};

} // namespace tolvenar::contest
