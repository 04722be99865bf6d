/*
 * Maps a posting number to three neighbouring columns of a register row, and derives from them the
 * next free transfer, the latest post and the days on a post. Reading and writing both go through
 * columnOf(), so they agree on the layout. Whether a post is held is judged by its stored bytes,
 * without decoding them.
 */
#include "transfer/post_history.h"

namespace tolvenar::transfer {
namespace {

enum Detail { Since, Post, Notes, DetailCount };

// The order of Detail is the column order in the table. As DetailCount is 3, posting 0 starts at
// fixedItemCount and posting 2 at fixedItemCount + 6.
constexpr int columnOf(int index, Detail detail)
{
    return store::fixedItemCount + index * DetailCount + detail;
}

/// The texts of a posting, each with its column.
constexpr std::pair<Detail, QString Posting::*> texts[] = {{Post, &Posting::post}, {Notes, &Posting::notes}};

int daysBetween(QDate from, QDate to)
{
    return from.isValid() && to.isValid() ? int(from.daysTo(to)) : 0;
}

} // namespace

QString transferName(int transfer)
{
    // The number must lie between 1 and 5, as it indexes the five numerals directly.
    return u"第%1次"_s.arg(QStringView(u"一二三四五")[transfer - 1]);
}

bool PostHistory::isPostingColumn(int column)
{
    return column >= columnOf(initialPosting, Since) && column <= columnOf(maximumTransfers, Notes);
}

void PostHistory::write(dbf::Table& table, int row, int index, const Posting& posting)
{
    table.setDate(row, columnOf(index, Since), posting.since);
    for (const auto& [detail, text] : texts)
        table.setText(row, columnOf(index, detail), posting.*text);
}

gbk::PlacedTexts storedTexts(const Posting& posting, const QString& postBox, const QString& notesBox)
{
    gbk::PlacedTexts placed;
    for (const auto& [detail, text] : texts)
        placed.push_back({u"【%1】"_s.arg(detail == Post ? postBox : notesBox), posting.*text});
    return placed;
}

Posting PostHistory::posting(int index) const
{
    return {since(index), table_.text(row_, columnOf(index, Post)),
            table_.text(row_, columnOf(index, Notes))};
}

QDate PostHistory::since(int index) const
{
    return table_.date(row_, columnOf(index, Since));
}

BytesView PostHistory::storedPost(int index) const
{
    return table_.bytes(row_, columnOf(index, Post));
}

BytesView PostHistory::storedNotes(int index) const
{
    return table_.bytes(row_, columnOf(index, Notes));
}

bool PostHistory::isBlank(int index) const
{
    return !hasPost(index) && !since(index).isValid() && trimmed(storedNotes(index)).empty();
}

std::optional<int> PostHistory::nextTransfer() const
{
    // Starts at 1 because the initial post is no transfer. With posts in 1 and 3, the gap at 2 is
    // the answer.
    for (int transfer = 1; transfer <= maximumTransfers; ++transfer) {
        if (!hasPost(transfer))
            return transfer;
    }
    return std::nullopt;
}

QString PostHistory::latestPost() const
{
    for (int index = maximumTransfers; index >= initialPosting; --index) {
        if (hasPost(index))
            return posting(index).post;
    }
    return {};
}

QString PostHistory::daysText(int index, QDate today) const
{
    // The last posting has no successor to look at. Otherwise a stay ends where the next post
    // begins: from 1 March to 11 March gives 10 days. With no next post it runs until today, and a
    // posting without a post gives 0 unless it is the last.
    const bool isLast = index == maximumTransfers;
    if (!isLast && hasPost(index) && hasPost(index + 1))
        return u"在本岗【%1】天"_s.arg(daysBetween(since(index), since(index + 1)));
    return u"已在岗【%1】天"_s.arg(isLast || hasPost(index) ? daysBetween(since(index), today) : 0);
}

int PostHistory::daysOnCurrentPost(QDate today) const
{
    for (int index = maximumTransfers; index >= initialPosting; --index) {
        // The fifth transfer counts only on top of the fourth.
        const bool isCurrent =
            hasPost(index) && (index == maximumTransfers ? hasPost(index - 1) : !hasPost(index + 1));
        if (isCurrent)
            return daysBetween(since(index), today);
    }
    return 0;
}

} // namespace tolvenar::transfer
