#pragma once

#include "core/gbk.h"
#include "store/items.h"

namespace tolvenar::transfer {

/// Postings are numbered from 0, the initial post, so that posting n is the result of transfer n.
inline constexpr int initialPosting = 0;
inline constexpr int maximumTransfers = store::postsPerEmployee - 1;

/// "第一次" to "第五次".
QString transferName(int transfer);

/// One stay on a post. Any of the three can be empty.
struct Posting {
    QDate since;
    QString post;
    QString notes;

    bool operator==(const Posting&) const = default;
};

/// The texts of a posting as PostHistory::write() stores them, named by the boxes that hold them.
gbk::PlacedTexts storedTexts(const Posting& posting, const QString& postBox, const QString& notesBox);

/// The six postings in one row of the register. It decodes only what it is asked for, and must not outlive
/// the table.
///
/// Recording fills the postings in order, but a correction can leave one without a post between others.
class PostHistory {
public:
    PostHistory(const dbf::Table& table, int row) : table_(table), row_(row) {}

    static bool isPostingColumn(int column);
    static void write(dbf::Table& table, int row, int index, const Posting& posting);

    Posting posting(int index) const;
    QDate since(int index) const;
    BytesView storedPost(int index) const;
    BytesView storedNotes(int index) const;
    /// Whether the posting has neither date nor post nor notes.
    bool isBlank(int index) const;

    /// The first transfer that has no post; nothing when all five have one.
    std::optional<int> nextTransfer() const;
    /// The last post that is not empty.
    QString latestPost() const;

    /// How long the post was held, or has been held so far.
    QString daysText(int index, QDate today) const;
    int daysOnCurrentPost(QDate today) const;

private:
    bool hasPost(int index) const { return !storedPost(index).empty(); }

    const dbf::Table& table_;
    int row_;
};

} // namespace tolvenar::transfer
