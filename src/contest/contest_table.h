#pragma once

#include "contest/contest.h"
#include "store/store.h"

namespace tolvenar::contest {

/// The contests, one a row. It lies outside the data folder, so no backup, export or format touches it.
inline const store::TableId Jingsaixt_zk{u"Jingsaixt_zk"_s};

/// Refuses basic data that the table cannot hold. Saving refuses it too, but after the questions.
void requireStorable(const BasicData& basics);

/// A view of `Jingsaixt_zk`, cheap to make. Each change is one transaction.
class ContestTable {
public:
    explicit ContestTable(store::Store& store) : store_(store) {}

    /// Creates the table if it is missing, and refuses one that is something else.
    void prepare();

    /// Those that have a name, the latest first.
    std::vector<ContestKey> keys() const;
    bool has(const ContestKey& key) const;
    /// Refuses a contest that is gone.
    Contest read(const ContestKey& key) const;

    /// Adds the contest, or overwrites the one with its key. Stored scores stay.
    void save(const Contest& contest);
    /// Gives a contest new data, and keeps its scores. Refuses the key of another contest.
    void modify(const ContestKey& previous, const Contest& contest);
    /// A contest that has not been saved yet gets a row with nothing else but its key.
    void saveRoster(const ContestKey& key, const Roster& roster);
    void saveScores(const ContestKey& key, const ScoreBook& scores);
    void remove(const ContestKey& key);

private:
    dbf::Table table() const;
    void change(const std::function<void(dbf::Table&)>& step);

    store::Store& store_;
};

} // namespace tolvenar::contest
