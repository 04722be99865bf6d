/*
 * Keeps the contests in the table Jingsaixt_zk, one row per contest, found by date, name and place
 * together. Readers fetch the table through table(), which checks its columns. Writers go through
 * change(), which fetches it, lets a step edit it and puts it back in one transaction. Rosters and
 * scores are stored as memos, whose contents Roster and ScoreBook make and read.
 */
#include "contest/contest_table.h"

#include "core/errors.h"
#include "core/gbk.h"
#include "dbf/queries.h"
#include "store/items.h"
#include "store/transaction.h"

namespace tolvenar::contest {
namespace {

// The values are column positions, so their order must be that of columns(). A column added to one
// belongs at the same place in the other.
enum Column {
    Serial,
    Date,
    Place,
    Name,
    PlayerCount,
    Players,
    JudgeCount,
    Judges,
    FinalScores,
    JudgeScores,
    Remarks,
    DropsExtremes,
    FullMark,
};

// Serves both to create the table and to recognise it: table() refuses a stored one that does not
// begin with these columns, so changing an entry shuts out existing tables.
dbf::Columns columns()
{
    using dbf::Column;
    return {
        Column::number(u"序号", 10),
        Column::text(u"竞赛时间", 40),
        Column::text(u"竞赛地点", ContestKey::textWidth),
        Column::text(u"竞赛名称", ContestKey::textWidth),
        Column::number(u"竞赛选手", 10),
        Column::memo(u"选手明细"),
        Column::number(u"竞赛裁判", 10),
        Column::memo(u"裁判明细"),
        Column::memo(u"选手得分"),
        Column::memo(u"裁判计分"),
        Column::memo(u"备注"),
        Column::logical(u"高低分"),
        Column::number(u"满分", 8),
    };
}

ContestKey keyOf(const dbf::Table& table, int row)
{
    // The key's order is date, name, place, while the table has the place before the name.
    return {table.text(row, Date), table.text(row, Name), table.text(row, Place)};
}

dbf::Rows rowsOf(const dbf::Table& table, const ContestKey& key)
{
    return dbf::rowsWhere(table, [&](int row) { return keyOf(table, row) == key; });
}

// Throws if the key has no row, and takes the first if it has several. Used where a missing
// contest must not be created again.
int existingRow(const dbf::Table& table, const ContestKey& key)
{
    const dbf::Rows rows = rowsOf(table, key);
    if (rows.empty())
        throw Refusal(u"对不起，竞赛【%1】的资料已经不存在！"_s.arg(key.name));
    return rows.front();
}

void requireStorable(const ContestKey& key)
{
    for (const auto& [caption, text] :
         {std::pair(u"竞赛名称", &key.name), std::pair(u"竞赛地点", &key.place)}) {
        checkSingleLine(caption, *text);
        gbk::requireEncodable(*text, u"【%1】"_s.arg(caption));
    }
}

void writeKey(dbf::Table& table, int row, const ContestKey& key)
{
    requireStorable(key);
    table.setText(row, Date, key.date);
    table.setText(row, Place, key.place);
    table.setText(row, Name, key.name);
}

// Gives the key's row, appending one if there is none. The key is written at once, so the new row
// can be found again even if the caller fills in only a roster.
int rowFor(dbf::Table& table, const ContestKey& key)
{
    if (const dbf::Rows rows = rowsOf(table, key); !rows.empty())
        return rows.front();
    const int row = table.appendRow();
    writeKey(table, row, key);
    return row;
}

void write(dbf::Table& table, int row, const Contest& contest)
{
    const BasicData& basics = contest.basics;
    // Checks name, place and remarks before a cell of the row is changed.
    requireStorable(basics);
    // Rows count from 0 and serials from 1, so the first row gets serial 1. The two score columns
    // are not written below, which is how save() and modify() keep the stored scores.
    table.setInteger(row, Serial, row + 1);
    writeKey(table, row, basics.key);
    table.setInteger(row, PlayerCount, basics.bilaixs_shul1);
    table.setBytes(row, Players, contest.players.memo());
    table.setInteger(row, JudgeCount, basics.bilaicp_shul1);
    table.setBytes(row, Judges, contest.judges.memo());
    table.setText(row, Remarks, basics.remarks);
    table.setLogical(row, DropsExtremes, basics.Jfsfbkgdf_sy1);
    table.setInteger(row, FullMark, basics.fullMark);
}

} // namespace

void requireStorable(const BasicData& basics)
{
    requireStorable(basics.key);
    gbk::requireEncodable(basics.remarks, u"【其他资料】"_s);
}

void ContestTable::prepare()
{
    if (store_.has(Jingsaixt_zk)) {
        // Called for its check alone; the table it returns is dropped.
        table();
        return;
    }
    store::Transaction transaction(store_);
    transaction.put(Jingsaixt_zk, dbf::Table(columns()));
    transaction.commit();
}

std::vector<ContestKey> ContestTable::keys() const
{
    const dbf::Table contests = table();
    dbf::Rows rows = dbf::rowsWhere(contests, [&](int row) { return !contests.bytes(row, Name).empty(); });
    // Sorting the date as text gives the latest first because Day::text() pads its numbers to
    // fixed widths.
    dbf::sortRows(rows, contests, Date, Qt::DescendingOrder);
    std::vector<ContestKey> keys;
    for (const int row : rows)
        keys.push_back(keyOf(contests, row));
    return keys;
}

bool ContestTable::has(const ContestKey& key) const
{
    return !rowsOf(table(), key).empty();
}

Contest ContestTable::read(const ContestKey& key) const
{
    const dbf::Table contests = table();
    const int row = existingRow(contests, key);
    const auto number = [&](Column column) {
        // The columns are wide enough for numbers beyond an int: 3000000000 is read as 2147483647,
        // and a negative number as 0.
        return int(std::clamp<qint64>(contests.integer(row, column), 0, std::numeric_limits<int>::max()));
    };
    return {
        {key, number(PlayerCount), number(JudgeCount), contests.logical(row, DropsExtremes), number(FullMark),
         contests.text(row, Remarks)},
        Roster(playerRole, contests.bytes(row, Players)),
        Roster(judgeRole, contests.bytes(row, Judges)),
        ScoreBook(contests.bytes(row, FinalScores), contests.bytes(row, JudgeScores)),
    };
}

void ContestTable::save(const Contest& contest)
{
    change([&](dbf::Table& contests) { write(contests, rowFor(contests, contest.basics.key), contest); });
}

void ContestTable::modify(const ContestKey& previous, const Contest& contest)
{
    // Asked only if the key changes, since a contest that keeps its key would otherwise be refused
    // because of its own row.
    if (contest.basics.key != previous && has(contest.basics.key))
        throw Refusal(u"对不起，已经有时间、地点和名称都相同的另一项竞赛！\n请修改！"_s);
    // The row is looked up under the previous key, and write() then puts the new key into it.
    change([&](dbf::Table& contests) { write(contests, existingRow(contests, previous), contest); });
}

void ContestTable::saveRoster(const ContestKey& key, const Roster& roster)
{
    change([&](dbf::Table& contests) {
        // Roles are told apart by address, so a roster must refer to playerRole itself, not to a
        // copy, to reach the players' column. Any other role goes to the judges' column.
        contests.setBytes(rowFor(contests, key), &roster.role() == &playerRole ? Players : Judges,
                          roster.memo());
    });
}

void ContestTable::saveScores(const ContestKey& key, const ScoreBook& scores)
{
    change([&](dbf::Table& contests) {
        // Unlike saveRoster(), this does not add a row: scores for a contest that is gone are
        // refused.
        const int row = existingRow(contests, key);
        contests.setBytes(row, FinalScores, scores.finalsMemo());
        contests.setBytes(row, JudgeScores, scores.judgesMemo());
    });
}

void ContestTable::remove(const ContestKey& key)
{
    // Takes out every row with this key, should there be more than one.
    change([&](dbf::Table& contests) { contests.removeRows(rowsOf(contests, key)); });
}

dbf::Table ContestTable::table() const
{
    dbf::Table contests = store_.table(Jingsaixt_zk);
    if (!store::beginsWith(contests, columns()))
        throw DamagedFile(store_.path(Jingsaixt_zk.tableFile()), u"不是竞赛资料表"_s);
    return contests;
}

void ContestTable::change(const std::function<void(dbf::Table&)>& step)
{
    dbf::Table contests = table();
    // Runs before the transaction is opened. If the step throws, as on a refused key, nothing has
    // been put into the store.
    step(contests);
    store::Transaction transaction(store_);
    // Every score rewrites two whole memos; left in the file, the old ones would soon outweigh the rest.
    transaction.put(Jingsaixt_zk, contests.compacted());
    transaction.commit();
}

} // namespace tolvenar::contest
