#pragma once

#include "contest/memo_lines.h"
#include "contest/person_panel.h"
#include "ui/list_view.h"
#include "ui/panel.h"

namespace tolvenar::contest {

/// Enters, modifies and deletes the players, or the judges, of the contest shown.
class RosterPage : public ui::Panel {
public:
    /// Stores a changed roster, and returns false if the clerk decided against it.
    using Keeper = std::function<bool(const Roster&)>;

    RosterPage(const ui::Context& context, const char* name, const Role& role, Keeper keep);

    const Roster& roster() const { return roster_; }

    /// For a contest that was chosen.
    void load(const Roster& roster, int count);
    /// For a new contest.
    void beginEmpty();
    /// How many people the contest is to have.
    void setCount(int count);
    /// Ends any input. The buttons come back when an entry is chosen, unless the page is `frozen`.
    void rest(bool frozen = false);

    /// The page has come to the front.
    void selected();

private:
    enum class Mode { Frozen, Resting, ReadyForNext, Entering, Chosen, Modifying, Modified };

    void setMode(Mode mode);
    bool hasRoom() const { return roster_.size() < count_; }
    void showRoster(const Roster& roster);
    void showPerson(const std::optional<Person>& person);
    /// Refuses while none is shown.
    Person shownPerson() const;
    bool keep(const Roster& changed);

    void choose(int row);
    void beginEntry();
    void saveEntry();
    void beginModification();
    void saveModification();
    void remove();

    Keeper keep_;
    Roster roster_;
    QString noun_;
    int count_ = 0;
    Mode mode_ = Mode::Resting;
    std::optional<Person> shown_;

    QLabel* countLabel_ = ui::section({}, "count");
    ui::ListView* list_ = new ui::ListView("people", {u"序号"_s, u"姓名"_s});
    PersonPanel* boxes_ = new PersonPanel(roster_.role());
    QPushButton* entry_ =
        button({}, "entry", [this] { mode_ == Mode::Entering ? saveEntry() : beginEntry(); });
    QPushButton* modify_ = button(
        {}, "modifyPerson", [this] { mode_ == Mode::Modifying ? saveModification() : beginModification(); });
    QPushButton* remove_ = button(u"删除", "removePerson", &RosterPage::remove);
};

} // namespace tolvenar::contest
