/*
 * Shows a ranking as a table and signals when the user wants to close it or to have it as a sheet;
 * the owner acts on both signals.
 */
#include "contest/ranking_panel.h"

namespace tolvenar::contest {

using namespace ui;

RankingPanel::RankingPanel(const Context& context) : Panel(context, "Cont_mxcj1")
{
    const auto close = [this] { emit closeWanted(); };
    list_->setColumnShares({4, 4, 4, 5, 7});
    setBody(card(Column{
        Row{section(u"各位选手得分排序"), count_, stretch,
            toolButton("close", u"关闭本模块", "closeRanking", close)},
        grow(list_),
        Row{stretch, button(u"输出", "rankingSheet", [this] { emit sheetWanted(); }),
            button(u"确定", "leaveRanking", close)},
    }));
}

// The placings are kept beside their displayed texts, so that placings() returns the very ranking
// on screen. A new call replaces both.
void RankingPanel::setPlacings(std::vector<Placing> placings)
{
    placings_ = std::move(placings);
    QList<QStringList> rows;
    for (const auto& [place, player, score] : placings_)
        rows.append({place, player.number, player.name, score.text(), player.unit});
    list_->setRows(rows);
    count_->setText(u"（共%1位）"_s.arg(rows.size()));
}

} // namespace tolvenar::contest
