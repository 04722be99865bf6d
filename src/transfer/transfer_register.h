#pragma once

#include "store/employee_key.h"
#include "store/store.h"
#include "transfer/post_history.h"

namespace tolvenar::transfer {

/// The rows of an item-carrying table that have a name.
dbf::Rows namedRows(const dbf::Table& table);
bool hasNamedRow(const dbf::Table& table);
/// The named rows of the register whose employees have held their current post for at least `days`.
dbf::Rows rowsOnPostFor(const dbf::Table& transfers, int days, QDate today);

/// Where an employee stands before the next transfer.
struct Standing {
    bool isRegistered = false;
    int transfer = 1; ///< the one to be recorded next; it stays at the last once all are used
    Posting current;  ///< the posting that this transfer ends
    QString daysText;

    bool operator==(const Standing&) const = default;
};

/// A view of `qirnrsdl` that keeps the employees' post item in step with it. Each change is one transaction.
class TransferRegister {
public:
    /// Refuses unless the settings name a text item to hold the post.
    explicit TransferRegister(store::Store& store);

    /// The name of the item that holds an employee's post.
    const QString& gwzdjlmc_1() const { return postItem_; }
    dbf::Table table() const { return store_.table(store::tables::qirnrsdl); }

    /// Nothing for an employee who is gone.
    std::optional<Standing> standing(const store::EmployeeKey& key) const;
    /// The post as of the last recording or correction.
    QString postOnFile(const dbf::Table& transfers, int row) const;
    /// The posts to which the employee has been transferred before; nothing for one who is not registered.
    std::optional<QStringList> earlierPosts(const store::EmployeeKey& key) const;
    /// The posts that employees hold now, as far as a drop-down can sensibly offer them.
    QStringList postsInUse() const;

    /// Refuses an employee who is gone or whose transfers are all used.
    void checkRecordable(const store::EmployeeKey& key) const;
    /// Files the next transfer. `current` is filed only with the first, as the initial post.
    void record(const store::EmployeeKey& key, const Posting& current, const Posting& next);
    /// What record() stores, named by the boxes of the recording page. record() refuses these texts first.
    gbk::PlacedTexts recordedTexts(const Posting& current, const Posting& next) const;
    /// Replaces one transfer; the employee then holds the latest post on file.
    void correct(const store::EmployeeKey& key, int transfer, const Posting& posting);
    /// What correct() stores, named by the boxes of a transfer's page. correct() refuses these texts first.
    gbk::PlacedTexts correctedTexts(const Posting& posting) const;
    /// The employee keeps the post.
    void remove(const store::EmployeeKey& key);

private:
    std::optional<int> postCopyColumn(const dbf::Table& transfers) const;
    void setPost(dbf::Table& employees, const store::EmployeeKey& key, const QString& post) const;

    store::Store& store_;
    QString postItem_;
};

/// How every message names an employee.
QString described(const store::EmployeeKey& key);

} // namespace tolvenar::transfer
