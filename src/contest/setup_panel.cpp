/*
 * Leads the clerk through choosing, adding, modifying and deleting contests, with setMode()
 * deciding for each stage which buttons and fields can be used. shown_ is the key of the stored
 * contest on the pages, and claimed_ holds the keys whose rosters may be written without a
 * question. Whole contests are saved through the buttons and end in showSaved(), but the roster
 * pages also save on their own through keepRoster(). The list and listed_ are rebuilt together
 * after each change to the set of contests, since a row number is looked up in listed_.
 */
#include "contest/setup_panel.h"

#include "core/errors.h"

namespace tolvenar::contest {

using namespace ui;

SetupPanel::SetupPanel(const Context& context) : Panel(context, "Cont_jbzlsz1")
{
    // The roster pages save through this callback; false tells them that the roster was not kept.
    const auto keeper = [this](const Roster& roster) { return keepRoster(roster); };
    players_ = new RosterPage(context, "players", playerRole, keeper);
    judges_ = new RosterPage(context, "judges", judgeRole, keeper);
    // The tabs must stand in the order of the enum Page, whose values are used as tab indexes.
    pages_ = pages("Pageframe1", {{u"基本资料", basics_},
                                  {u"竞赛选手资料", players_},
                                  {u"竞赛裁判资料", judges_},
                                  {u"其他资料", basics_->remarksBox()}});
    list_->setColumnShares({5, 7, 4});
    setBody(Column{
        heading(u"竞赛基础资料设定"),
        grow(Row{grow(list_, 3), grow(pages_, 4)}),
        Row{stretch, add_, modify_, styled(remove_, Look::Danger), sheet_, start_},
    });

    on(list_, &ListView::chosen, &SetupPanel::choose);
    // players_ and judges_ must exist before these connections, as the lambdas hand on the
    // pointers.
    on(basics_, &BasicsPage::playerCountTyped, [this](int count) { takeCount(Players, players_, count); });
    on(basics_, &BasicsPage::judgeCountTyped, [this](int count) { takeCount(Judges, judges_, count); });
    on(basics_, &BasicsPage::needsAttention, [this] { pages_->setCurrentIndex(Basics); });
    on(pages_, &QTabWidget::currentChanged, [this](int page) {
        if (page == Players || page == Judges)
            (page == Players ? players_ : judges_)->selected();
    });
    jczllbxc_1();
    setMode(Mode::Blank);
}

void SetupPanel::setMode(Mode mode)
{
    using enum Mode;
    // The handlers of add_ and modify_ read mode_ to choose between beginning and saving, so it
    // has to change together with the captions below.
    mode_ = mode;
    // After a deletion these buttons stay enabled, but shownKey() answers a click with its
    // refusal.
    const bool showsContest = mode == Chosen || mode == Deleted;
    add_->setText(mode == Adding ? u"保存"_s : u"添加"_s);
    add_->setEnabled(mode != Modifying);
    modify_->setText(mode == Modifying ? u"保存"_s : u"修改"_s);
    modify_->setEnabled(showsContest || mode == Modifying);
    remove_->setEnabled(showsContest);
    sheet_->setEnabled(showsContest);
    start_->setEnabled(mode == Chosen);
    // After a declined save the typed text can still be edited, while add_ is back at 添加 and
    // begins a new contest.
    basics_->setEditable(mode == Adding || mode == AddDeclined || mode == Modifying);

    // Exactly one of the three stands out; add_ is the choice for every mode but Chosen and
    // Modifying.
    const QPushButton* primary = mode == Chosen ? start_ : mode == Modifying ? modify_ : add_;
    for (QPushButton* candidate : {add_, modify_, start_})
        setLook(candidate, candidate == primary ? Look::Primary : Look::Plain);
}

void SetupPanel::jczllbxc_1()
{
    listed_ = contests_.keys();
    QList<QStringList> rows;
    for (const ContestKey& key : listed_)
        rows.append({key.date, key.name, key.place});
    // This row has no entry in listed_, so the two differ in length when there are no contests.
    if (rows.isEmpty())
        rows.append({QString(), u"系统没有任何竞赛资料！"_s});
    list_->setRows(rows);
    enableRosterPages(true);
    players_->rest();
    judges_->rest();
}

void SetupPanel::enableRosterPages(bool enabled)
{
    for (const Page page : {Players, Judges})
        pages_->setTabEnabled(page, enabled);
}

void SetupPanel::takeCount(Page page, RosterPage* roster, int count)
{
    // A roster is saved under the key typed on the basics page, so its tab stays closed until
    // there is a name. While the count is 0 the roster keeps its last size.
    const bool usable = count != 0 && basics_->isNamed();
    pages_->setTabEnabled(page, usable);
    if (usable)
        roster->setCount(count);
}

ContestKey SetupPanel::shownKey() const
{
    if (!shown_)
        throw Refusal(u"对不起，您没有选择竞赛！\n请先在左边的列表中选择！"_s);
    return *shown_;
}

Contest SetupPanel::typedContest()
{
    return {basics_->data(), players_->roster(), judges_->roster()};
}

bool SetupPanel::confirmUpdate(const ContestKey& key)
{
    return desk().confirmLoss(
        Title::Gentle,
        u"竞赛时间为：%1\n竞赛地点为：%2\n竞赛名称为：%3\n本系统的基本资料已经存在！【更新】吗？"_s.arg(
            key.date, key.place, key.name));
}

bool SetupPanel::keepRoster(const Roster& roster)
{
    // While a contest is being added nothing is shown, and the key is whatever the basics page
    // holds at this moment.
    const ContestKey key = shown_ ? *shown_ : basics_->key();
    const bool isClaimed = claimed_.contains(key);
    // The question comes once for each key: if a typed key is already stored, the first save asks,
    // and later ones find it claimed.
    if (!isClaimed && contests_.has(key) && !confirmUpdate(key))
        return false;
    contests_.saveRoster(key, roster);
    // Claimed only after the save, so that a failed one does not silence the next question.
    if (!isClaimed)
        claimed_.append(key);
    return true;
}

void SetupPanel::showSaved(const Contest& contest, Mode mode)
{
    shown_ = contest.basics.key;
    // Replaces the whole list, so keys claimed while typing an earlier name need a confirmation
    // again.
    claimed_ = {contest.basics.key};
    players_->setCount(contest.basics.bilaixs_shul1);
    judges_->setCount(contest.basics.bilaicp_shul1);
    jczllbxc_1();
    setMode(mode);
}

void SetupPanel::choose(int row)
{
    // The row that says there are no contests can be chosen too, and has no key behind it.
    if (listed_.empty())
        return;
    // Read before any member changes: if this throws, the pages and shown_ still belong together.
    const Contest contest = contests_.read(listed_[row]);
    shown_ = contest.basics.key;
    claimed_ = {contest.basics.key};
    basics_->showData(contest.basics);
    players_->load(contest.players, contest.basics.bilaixs_shul1);
    judges_->load(contest.judges, contest.basics.bilaicp_shul1);
    enableRosterPages(true);
    setMode(Mode::Chosen);
}

void SetupPanel::beginAdding()
{
    // From here keepRoster() takes its key from the basics page and asks before it touches a
    // stored contest.
    shown_.reset();
    claimed_.clear();
    list_->setChosenRow(std::nullopt);
    basics_->clear();
    players_->beginEmpty();
    judges_->beginEmpty();
    // Comes before the roster tabs are disabled, since Qt would itself move away from a current
    // tab that is disabled.
    pages_->setCurrentIndex(Basics);
    // takeCount() opens each tab again once its count and the name are typed.
    enableRosterPages(false);
    setMode(Mode::Adding);
}

void SetupPanel::saveAdded()
{
    const Contest contest = typedContest();
    requireStorable(contest.basics);
    // Declining stores nothing and leaves the typed data on the pages.
    if (contests_.has(contest.basics.key) && !confirmUpdate(contest.basics.key)) {
        setMode(Mode::AddDeclined);
        return;
    }
    contests_.save(contest);
    showSaved(contest, Mode::Blank);
    desk().inform(Title::Gentle, u"基本资料已保存完毕！"_s);
}

void SetupPanel::beginModification()
{
    // Called only for its refusal when no contest is shown; the key is not needed yet.
    shownKey();
    players_->rest(true);
    judges_->rest(true);
    setMode(Mode::Modifying);
}

void SetupPanel::saveModification()
{
    const Contest contest = typedContest();
    // shownKey() is still the key under which the contest was stored, even if the clerk has typed
    // another name, date or place. showSaved() then makes the new key the shown one.
    contests_.modify(shownKey(), contest);
    showSaved(contest, Mode::Chosen);
    desk().inform(Title::Gentle, u"基本资料已修改并保存完毕！"_s);
}

void SetupPanel::remove()
{
    // Copied, because shown_ is reset before the work is done.
    const ContestKey key = shownKey();
    const QString indent(18, u' ');
    const QStringList question{u"您确定要删除时间为："_s + key.date, indent + u"名称为："_s + key.name,
                               indent + u"地点为："_s + key.place, indent.first(8) + u"竞赛基础资料吗？"_s};
    if (!desk().confirmLoss(Title::Gentle, question.join(u'\n')))
        return;
    contests_.remove(key);
    // Reset only after the removal, so that a failure leaves the contest shown and the clerk can
    // try again.
    shown_.reset();
    jczllbxc_1();
    // The pages still show its people, and a change to one would bring a part of the contest back.
    players_->rest(true);
    judges_->rest(true);
    setMode(Mode::Deleted);
    desk().inform(Title::Gentle, u"您选择的竞赛基本资料已【删除】完毕！"_s);
}

} // namespace tolvenar::contest
