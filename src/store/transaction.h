#pragma once

#include "core/paths.h"
#include "store/store.h"

namespace tolvenar::store {

/// One step's changes to any tables and files of the program folder. Nothing reaches the disk or the
/// store before commit(), and then all of it does. To abandon a transaction, let it go.
///
///     Transaction transaction(store);
///     dbf::Table& employees = transaction.edit(tables::qirnxszk);
///     employees.setText(row, NameColumn, name);
///     transaction.commit();
///
/// The transaction works out the rest: whether to patch a few rows or to write the files anew, and
/// what the container must list.
class Transaction {
public:
    explicit Transaction(Store& store) : store_(store) {}
    Q_DISABLE_COPY_MOVE(Transaction)

    Store& store() const { return store_; }

    /// The table as this transaction will leave it. It may be changed in any way, or assigned to.
    dbf::Table& edit(const TableId& id);
    /// The same to read, without counting the table as changed. Throws DamagedFile as Store::table() does.
    dbf::Table table(const TableId& id) const;
    bool has(const TableId& id) const;
    /// The container as the commit will leave it, listing each member with its columns.
    dbf::Container container() const;
    /// Creates or replaces a table, without reading what is there.
    dbf::Table& put(const TableId& id, dbf::Table table);
    void drop(const TableId& id);

    /// Paths are relative to the program folder and at most one folder deep. Missing folders are made; only a
    /// real folder is written into, but the data folder may be a link.
    /// The last word on a file holds.
    void writeFile(const QString& path, Bytes content);
    void copyFile(const QString& path, const QString& absoluteSource);
    void removeFile(const QString& path);

    /// Has the store emit layoutChanged() even if the columns stay, as a restore or a format must.
    void invalidateScreens() { invalidatesScreens_ = true; }

    /// Throws a Refusal when the disk would not take the change, and then nothing has changed.
    void commit(const Progress& progress = {});

private:
    struct Edit {
        TableId id;
        dbf::Table table;
        bool dropped = false;
    };

    QString resolve(const QString& path) { return resolver_.resolve(store_.root(), path); }
    const Store::Loaded* current(const TableId& id) const;
    /// Nothing when the container already lists every member as it will be.
    std::optional<dbf::Container> changedContainer() const;
    bool patch(const Edit& edit);
    void rewrite(Edit& edit);
    void removeIfPresent(const QString& path);
    /// Makes the folders of the files, and leaves none behind that it made when the change is refused.
    void commitLeavingNoNewFolder(const Progress& progress);

    Store& store_;
    PathResolver resolver_;
    std::map<QString, Edit> edits_; ///< by TableId::path
    FileChanges changes_;
    bool invalidatesScreens_ = false;
};

} // namespace tolvenar::store
