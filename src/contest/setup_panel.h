#pragma once

#include "contest/basics_page.h"
#include "contest/contest_table.h"
#include "contest/roster_page.h"

namespace tolvenar::contest {

/// The list of contests, and the pages on which one is set up.
class SetupPanel : public ui::Panel {
    Q_OBJECT

public:
    explicit SetupPanel(const ui::Context& context);

signals:
    void startWanted(const tolvenar::contest::Contest& contest);
    void sheetWanted(const tolvenar::contest::Contest& contest);

private:
    enum class Mode { Blank, Chosen, Adding, AddDeclined, Modifying, Deleted };
    enum Page { Basics, Players, Judges };

    void setMode(Mode mode);
    /// Builds the list of contests, and ends any input on the pages.
    void jczllbxc_1();
    void enableRosterPages(bool enabled);
    void takeCount(Page page, RosterPage* roster, int count);

    /// Refuses while no stored contest is shown.
    ContestKey shownKey() const;
    Contest typedContest();
    bool confirmUpdate(const ContestKey& key);
    bool keepRoster(const Roster& roster);
    void showSaved(const Contest& contest, Mode mode);

    void choose(int row);
    void beginAdding();
    void saveAdded();
    void beginModification();
    void saveModification();
    void remove();

    ContestTable contests_{store()};
    std::vector<ContestKey> listed_;
    std::optional<ContestKey> shown_;
    /// The contests whose rosters the pages may overwrite without a question.
    QList<ContestKey> claimed_;
    Mode mode_ = Mode::Blank;

    ui::ListView* list_ = new ui::ListView("contests", {u"竞赛时间"_s, u"竞赛名称"_s, u"竞赛地点"_s});
    BasicsPage* basics_ = new BasicsPage(context());
    RosterPage* players_ = nullptr;
    RosterPage* judges_ = nullptr;
    QTabWidget* pages_ = nullptr;
    QPushButton* add_ = button({}, "add", [this] { mode_ == Mode::Adding ? saveAdded() : beginAdding(); });
    QPushButton* modify_ =
        button({}, "modify", [this] { mode_ == Mode::Modifying ? saveModification() : beginModification(); });
    QPushButton* remove_ = button(u"删除", "remove", &SetupPanel::remove);
    QPushButton* sheet_ =
        button(u"输出", "contestSheet", [this] { emit sheetWanted(contests_.read(shownKey())); });
    QPushButton* start_ = button(u"开始", "start", [this] { emit startWanted(contests_.read(shownKey())); });
};

} // namespace tolvenar::contest
