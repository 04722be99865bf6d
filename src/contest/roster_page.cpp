/*
 * Runs the entry, modification and deletion of a contest's people as a small state machine.
 * setMode derives the buttons, the access to the boxes and the tally from the mode, the roster and
 * the count, so it has to run after a change to any of these. The save and delete handlers work on
 * a copy of the roster, which keep hands to the Keeper and takes over on success. shown_ holds the
 * person as last stored, while the boxes may hold unsaved input.
 */
#include "contest/roster_page.h"

#include "core/errors.h"

namespace tolvenar::contest {

using namespace ui;

RosterPage::RosterPage(const Context& context, const char* name, const Role& role, Keeper keep)
    : Panel(context, name), keep_(std::move(keep)), roster_(role), noun_(role.noun.toString())
{
    list_->setColumnShares({2, 3});
    setBody(Row{
        Column{countLabel_, grow(list_)},
        gap(spacing),
        grow(Column{boxes_, stretch, Row{stretch, entry_, modify_, styled(remove_, Look::Danger)}}),
    });
    on(list_, &ListView::chosen, &RosterPage::choose);
    rest();
}

// The count and the roster are set before the mode, because hasRoom and the tally read both. An
// empty roster with a count of 5 invites the first entry; with a count of 0 the page rests.
void RosterPage::load(const Roster& roster, int count)
{
    count_ = count;
    showRoster(roster);
    showPerson(std::nullopt);
    setMode(roster.size() == 0 && hasRoom() ? Mode::ReadyForNext : Mode::Resting);
}

// The count is 0 here, yet Entering lets the first person be saved, as that mode does not ask for
// room.
void RosterPage::beginEmpty()
{
    load(Roster(roster_.role()), 0);
    setMode(Mode::Entering);
}

void RosterPage::setCount(int count)
{
    // Setting the same mode again refreshes the tally and the buttons, which depend on the count.
    count_ = count;
    setMode(mode_);
}

void RosterPage::rest(bool frozen)
{
    // Puts the stored values back over any unsaved input, or clears the boxes if nobody is shown.
    showPerson(shown_);
    setMode(frozen ? Mode::Frozen : Mode::Resting);
}

void RosterPage::selected()
{
    // A modification under way is left alone, so coming back to the page does not lose it.
    if (mode_ == Mode::Modifying)
        return;
    if (mode_ != Mode::Entering && !hasRoom()) {
        showPerson(std::nullopt);
        list_->setChosenRow(std::nullopt);
    } else if (!shown_) {
        boxes_->showNumber(roster_.lowestFreeNumber());
    }
}

void RosterPage::setMode(Mode mode)
{
    using enum Mode;
    using Access = PersonPanel::Access;
    mode_ = mode;
    // With 3 of 5 people and one chosen, the button reads 下一位 and is enabled; with 5 of 5 it reads
    // 保存 and is disabled.
    const bool readsNext = mode == ReadyForNext || (mode != Entering && hasRoom());
    entry_->setText(readsNext ? u"下一位"_s : u"保存"_s);
    entry_->setEnabled(mode == Entering || ((mode == ReadyForNext || mode == Chosen) && hasRoom()));
    modify_->setText(mode == Modifying ? u"保存"_s : u"修改"_s);
    modify_->setEnabled(mode == Chosen || mode == Modifying || mode == Modified);
    remove_->setEnabled(mode == Chosen);
    boxes_->setAccess(mode == Modifying  ? Access::Everything
                      : mode == Entering ? Access::AllButNumber
                                         : Access::Nothing);

    const QString tally =
        count_ > 0 || roster_.size() > 0 ? u"【%1/%2】"_s.arg(roster_.size()).arg(count_) : QString();
    countLabel_->setText(u"竞赛%1列示%2"_s.arg(noun_, tally));
}

void RosterPage::showRoster(const Roster& roster)
{
    roster_ = roster;
    // The list gets its own parsed copy of the people, in roster order, so a row number can serve
    // as an index in choose.
    list_->setRows(roster.size(), [people = roster.people()](int row, int column) {
        return column == 0 ? people[row].number : people[row].name;
    });
}

void RosterPage::showPerson(const std::optional<Person>& person)
{
    shown_ = person;
    boxes_->showPerson(shown_.value_or(Person()));
}

Person RosterPage::shownPerson() const
{
    if (!shown_)
        throw Refusal(u"对不起，您没有选择竞赛%1！\n请先在左边的列表中选择！"_s.arg(noun_));
    return *shown_;
}

// Stores first and shows afterwards: if the Keeper declines or throws, the roster, the mode and
// the typed input stay as they were.
bool RosterPage::keep(const Roster& changed)
{
    if (!keep_(changed))
        return false;
    showRoster(changed);
    return true;
}

void RosterPage::choose(int row)
{
    const std::vector<Person> people = roster_.people();
    boxes_->learnFrom(people);
    showPerson(people[row]);
    // A frozen page still shows the chosen person, but its buttons stay disabled.
    if (mode_ != Mode::Frozen)
        setMode(Mode::Chosen);
}

void RosterPage::beginEntry()
{
    showPerson(std::nullopt);
    list_->setChosenRow(std::nullopt);
    boxes_->showNumber(roster_.lowestFreeNumber());
    setMode(Mode::Entering);
    boxes_->focusName();
}

void RosterPage::saveEntry()
{
    const Person person = boxes_->person();
    Roster changed = roster_;
    changed.append(person);
    if (!keep(changed))
        return;
    // The boxes already hold these values, so only the record of what is stored needs to follow.
    shown_ = person;
    setMode(Mode::ReadyForNext);
    desk().inform(Title::Gentle, u"竞赛%1资料已保存完毕！"_s.arg(noun_));
    // True once the last place is filled: with a count of 5, after the fifth entry.
    if (!hasRoom())
        desk().tell({Title::Special,
                     u"比赛%1已经超过设定的%2位总数，不需要再【添加】了！"_s.arg(noun_).arg(count_),
                     Icon::Stop});
}

void RosterPage::beginModification()
{
    showPerson(shownPerson());
    setMode(Mode::Modifying);
    boxes_->focusName();
}

void RosterPage::saveModification()
{
    const Person person = boxes_->person();
    Roster changed = roster_;
    // The entry is found by its old number and name, which the boxes may have changed; hence
    // shown_ must not be updated before the save succeeds.
    changed.replace(shownPerson(), person);
    if (!keep(changed))
        return;
    shown_ = person;
    setMode(Mode::Modified);
    desk().inform(Title::Gentle, u"竞赛%1资料已【修改】并保存完毕！"_s.arg(noun_));
}

void RosterPage::remove()
{
    const Person person = shownPerson();
    if (!desk().confirmLoss(Title::Special, u"您确定要删除【%1】、姓名为【%2】%3的登记资料吗？"_s.arg(
                                                person.number, person.name, noun_)))
        return;
    Roster changed = roster_;
    changed.remove(person);
    if (!keep(changed))
        return;
    // The entry is gone: nothing is chosen, and the next one may be entered in its place.
    showPerson(std::nullopt);
    setMode(hasRoom() ? Mode::ReadyForNext : Mode::Resting);
    desk().inform(Title::Gentle, u"竞赛%1资料已【删除】完毕！"_s.arg(noun_));
}

} // namespace tolvenar::contest
