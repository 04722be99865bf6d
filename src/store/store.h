#pragma once

#include "core/clock.h"
#include "core/journal.h"
#include "dbf/container.h"
#include "store/photos.h"
#include "store/tables.h"

#include <QObject>

namespace tolvenar::store {

/// The program folder. It hands out snapshots of its tables; every change goes through a Transaction.
///
/// A table is loaded on first use, and again when its files' size or time has changed. What is in
/// memory changes only after a commit has succeeded, so it never differs from the disk.
class Store : public QObject {
    Q_OBJECT

public:
    Store(const QString& root, FileSystem& files, const Clock& clock);

    const QString& root() const { return root_; }
    /// The absolute path of something in the program folder, spelled as on the disk.
    QString path(const QString& relative) const;
    FileSystem& files() const { return files_; }
    const Clock& clock() const { return clock_; }
    Photos& photos() { return photos_; }

    /// Finishes or drops a change that a crash interrupted. Reading and writing do this by themselves.
    void recover() { journal_.recover(); }

    bool has(const TableId& id);
    /// Throws DamagedFile when the table is missing or damaged.
    dbf::Table table(const TableId& id) { return loaded(id).table; }
    dbf::Table employees() { return table(tables::qirnxszk); }
    dbf::Container container();

    /// For a table that only mirrors something else: `content` is asked for, and written, at the next
    /// writeMirrors(), unless a transaction has replaced the table by then. It must own what it needs.
    void mirror(const TableId& id, std::function<dbf::Table()> content);
    /// Called when a screen closes, before the data folder is copied, and at exit.
    void writeMirrors();

signals:
    /// The items have changed, or the data folder was replaced as a whole: whatever a screen has built
    /// from the employee table's columns no longer holds.
    void layoutChanged();

private:
    friend class Transaction;

    struct FileStamp {
        QString path;
        qint64 size = -1;
        QDateTime changed;

        static FileStamp of(const QString& path);
        bool operator==(const FileStamp&) const = default;
    };
    struct Loaded {
        dbf::Table table;
        bool patchable = false;
        std::vector<FileStamp> stamps; ///< of the table file, then of the memo file if there is one

        bool isCurrent() const;
    };
    struct Mirror {
        TableId id;
        std::function<dbf::Table()> content;
    };

    const Loaded& loaded(const TableId& id);
    const Loaded& remember(const TableId& id, dbf::Table table, bool patchable);

    QString root_;
    FileSystem& files_;
    const Clock& clock_;
    Journal journal_;
    Photos photos_{*this};
    std::map<QString, Loaded> loaded_;  ///< by TableId::path
    std::map<QString, Mirror> mirrors_; ///< by TableId::path
};

} // namespace tolvenar::store
