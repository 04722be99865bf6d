/*
 * Runs the contest window in two stages: a setup panel first, then a scoring panel in its place.
 * Both panels ask for workbooks by signal, and offerWorkbook() handles confirmation, folder and
 * writing for the two alike.
 */
#include "contest/contest_screen.h"

#include "contest/contest_workbooks.h"
#include "contest/scoring_panel.h"
#include "contest/setup_panel.h"
#include "sheet/xlsx_writer.h"

namespace tolvenar::contest {

using namespace ui;

ContestScreen::ContestScreen(const Context& context) : Screen(context, "竞赛记分", u"Halvenor")
{
    // Creates or checks the contest table before the setup panel exists; a damaged table ends the
    // construction here.
    ContestTable(store()).prepare();
    setup_ = new SetupPanel(context);
    setBody(setup_);
    setPreferredSize(1160, 570);
    setMaximisable();

    on(setup_, &SetupPanel::startWanted, &ContestScreen::start);
    on(setup_, &SetupPanel::sheetWanted, [this](const Contest& contest) {
        offerWorkbook(u"您确定将该竞赛基础资料形成Excel编辑文件吗？"_s, contest.basics.key,
                      contestSheet(contest, clock().today()));
    });
}

void ContestScreen::start(const Contest& contest)
{
    // Stands before the panels are exchanged, so an exception from it leaves the setup panel in
    // view.
    checkScorable(contest.basics);
    auto* scoring = new ScoringPanel(context(), contest);
    // The key is copied into the handler, which outlives this call and so cannot hold on to the
    // reference `contest`.
    on(scoring, &ScoringPanel::sheetWanted,
       [this, key = contest.basics.key](const std::vector<Placing>& placings) {
           offerWorkbook(u"您确定将该竞赛选手的竞赛成绩形成Excel编辑文件吗？"_s, key,
                         rankingSheet(key, placings));
       });
    setup_->hide();
    layout()->addWidget(scoring);
    scoring->show();
    scoring->focusScores();
}

void ContestScreen::offerWorkbook(const QString& question, const ContestKey& key,
                                  const sheet::Workbook& workbook)
{
    if (!desk().confirm(Title::Gentle, question))
        return;
    const QString folder = desk().chooseWorkbookFolder();
    if (folder.isEmpty())
        return;
    // Declared outside the step so that its summary is still there for the closing message.
    sheet::WrittenWorkbook written;
    wait_->during(u"正在形成Excel编辑文件，请等一会.........."_s, [&](const Progress&) {
        written = sheet::writeXlsx(workbook, store().files(), folder, fileNameFor(key, workbook));
    });
    desk().inform(Title::Plain, u"编辑用文件形成完毕！\n"_s + written.summary());
}

} // namespace tolvenar::contest
