/*
 * Gathers table edits and file changes in memory and hands them to the journal as one commit.
 * Reads look at the pending edits first and at the store second, so a caller sees its own changes
 * before they are on disk. commit() brings the container in line with the edited members, turns
 * each edit into a patch or a full rewrite, and updates the store's memory only after the journal
 * has succeeded.
 */
#include "store/transaction.h"

#include "core/errors.h"
#include "core/gbk.h"
#include "dbf/queries.h"
#include "dbf/table_writer.h"

#include <QFileInfo>

#include <set>

namespace tolvenar::store {

dbf::Table& Transaction::edit(const TableId& id)
{
    const auto found = edits_.find(id.path);
    // The first call copies the store's snapshot into edits_; later calls return that same pending
    // table, so successive edits add up.
    return found != edits_.end() ? found->second.table : put(id, store_.table(id));
}

dbf::Table Transaction::table(const TableId& id) const
{
    const auto found = edits_.find(id.path);
    if (found == edits_.end())
        return store_.table(id);
    // A table dropped here reads as a missing file, although it is still on disk until the commit.
    if (found->second.dropped)
        throw DamagedFile(store_.path(id.tableFile()), u"文件不存在"_s);
    return found->second.table;
}

bool Transaction::has(const TableId& id) const
{
    const auto found = edits_.find(id.path);
    return found == edits_.end() ? store_.has(id) : !found->second.dropped;
}

dbf::Container Transaction::container() const
{
    // Column names changed by pending member edits come first, then a container edited directly,
    // then the stored one.
    if (std::optional<dbf::Container> changed = changedContainer())
        return *std::move(changed);
    const auto pending = edits_.find(tables::qirnbase.path);
    return pending == edits_.end() ? store_.container()
                                   : dbf::Container(pending->second.table, pending->first);
}

dbf::Table& Transaction::put(const TableId& id, dbf::Table table)
{
    // Replaces the whole pending edit, so putting a table after drop() also takes back the drop.
    return edits_.insert_or_assign(id.path, Edit{id, std::move(table)}).first->second.table;
}

void Transaction::drop(const TableId& id)
{
    edits_.insert_or_assign(id.path, Edit{id, {}, true});
}

void Transaction::writeFile(const QString& path, Bytes content)
{
    // Changes are keyed by resolved path: a later write, copy or removal of the same file replaces
    // the earlier one.
    changes_.insert_or_assign(resolve(path), file_change::Write{std::move(content)});
}

void Transaction::copyFile(const QString& path, const QString& absoluteSource)
{
    changes_.insert_or_assign(resolve(path), file_change::Copy{absoluteSource});
}

void Transaction::removeFile(const QString& path)
{
    changes_.insert_or_assign(resolve(path), file_change::Remove());
}

void Transaction::commit(const Progress& progress)
{
    store_.recover();
    // This has to come before the loop, so that the updated container is itself an edit and is
    // patched or rewritten along with its members.
    if (std::optional<dbf::Container> container = changedContainer())
        put(tables::qirnbase, container->table());
    for (auto& [path, edit] : edits_) {
        const Store::Loaded* before = current(edit.id);
        // Without a current snapshot there is nothing to compare the columns with, so the screens
        // are taken to be outdated. The test must run here, while the store still holds the old
        // table.
        if (path == tables::qirnxszk.path && (!before || before->table.columns() != edit.table.columns()))
            invalidatesScreens_ = true;
        if (edit.dropped) {
            for (const QString& file : {edit.id.tableFile(), edit.id.memoFile(), edit.id.indexFile()})
                removeIfPresent(file);
        } else if (!patch(edit)) {
            rewrite(edit);
        }
    }

    // Size and time can miss a quick change, so what is about to change is forgotten outright.
    std::erase_if(store_.loaded_, [&](const auto& entry) {
        return std::ranges::any_of(entry.second.stamps, [&](const Store::FileStamp& stamp) {
            return changes_.contains(stamp.path);
        });
    });
    // If this throws, nothing below runs: the edits and mirrors stay as they are, and the store,
    // which has already forgotten the affected tables, reads them from disk again.
    commitLeavingNoNewFolder(progress);

    changes_.clear();
    for (auto& [path, edit] : std::exchange(edits_, {})) {
        // The transaction has now written or dropped this table, so an older mirror of it must not
        // overwrite the result at the next writeMirrors().
        store_.mirrors_.erase(path);
        if (!edit.dropped)
            store_.remember(edit.id, std::move(edit.table), true);
    }
    if (std::exchange(invalidatesScreens_, false)) {
        store_.mirrors_.erase(tables::qirn_llzk.path);
        // Emitted last, when memory and disk agree again, so that a slot reading from the store
        // gets the new columns.
        emit store_.layoutChanged();
    }
}

void Transaction::commitLeavingNoNewFolder(const Progress& progress)
{
    // The program folder and the data folder may lead elsewhere, where the clerk has moved them. Every other
    // folder is ours alone, so that nothing that we write lies outside the folder that the clerk copies.
    const QString data = store_.path(dataFolder);
    std::set<QString> folders;
    for (const auto& [path, change] : changes_) {
        if (const QString folder = QFileInfo(path).path(); folder != store_.root())
            folders.insert(folder);
    }

    // The journal makes them, so that a refused or interrupted change leaves none behind.
    std::vector<QString> missing;
    for (const QString& folder : folders) {
        // The data folder may be a link. One whose target is absent fails exists() yet is still a
        // link, so it is not listed as a folder to make.
        if (folder != data ? requireFolderOrNothing(folder)
                           : !QFileInfo::exists(folder) && !QFileInfo(folder).isSymLink())
            missing.push_back(folder);
    }
    store_.journal_.commit(changes_, progress, missing);
}

const Store::Loaded* Transaction::current(const TableId& id) const
{
    const auto found = store_.loaded_.find(id.path);
    // Null means either never loaded or changed on disk since; the table is not loaded here.
    return found != store_.loaded_.end() && found->second.isCurrent() ? &found->second : nullptr;
}

std::optional<dbf::Container> Transaction::changedContainer() const
{
    // Fetched at the first member edit only, so a transaction without members never reads the
    // container here. It starts from a pending container edit if there is one, which keeps that
    // edit's changes.
    std::optional<dbf::Container> container;
    bool changed = false;
    for (const auto& [path, edit] : edits_) {
        if (edit.id.kind != TableId::Member)
            continue;
        if (!container) {
            const auto pending = edits_.find(tables::qirnbase.path);
            container = pending == edits_.end() ? store_.container()
                                                : dbf::Container(pending->second.table, pending->first);
        }

        const QString member = edit.id.name();
        if (edit.dropped && container->lists(member)) {
            container->remove(member);
            // Only names are compared: a column that changes just its type leaves the container
            // alone. If no member differs, the result is nothing and the container is not written.
            changed = true;
        } else if (!edit.dropped && container->columnNames(member) != dbf::namesOf(edit.table.columns())) {
            container->put(member, edit.table.columns());
            changed = true;
        }
    }
    return changed ? container : std::nullopt;
}

bool Transaction::patch(const Edit& edit)
{
    // A file that is read-only can be replaced but not patched, and that must not show only after the commit
    // point. A link put in a file's place since it was read is replaced too, never written through.
    const Store::Loaded* before = current(edit.id);
    // Patches are worked out against the snapshot, so it must still match the files on disk;
    // otherwise the caller falls back to rewrite().
    if (!before || !before->patchable ||
        !std::ranges::all_of(before->stamps, [](const Store::FileStamp& stamp) {
            return QFileInfo(stamp.path).isWritable() && whyNoPlainFile(stamp.path).isEmpty();
        }))
        return false;

    std::optional<dbf::TablePatches> patches =
        dbf::patchesBetween(before->table, edit.table, store_.clock().today());
    if (!patches)
        return false;
    // A table without differences adds no change at all, yet counts as patched, so its files are
    // left untouched.
    if (!patches->table.runs.empty())
        changes_.insert_or_assign(before->stamps.front().path, std::move(patches->table));
    // remember() puts the memo file's stamp after the table file's, so back() is the memo file of
    // a table that has one.
    if (!patches->memos.runs.empty())
        changes_.insert_or_assign(before->stamps.back().path, std::move(patches->memos));
    return true;
}

void Transaction::rewrite(Edit& edit)
{
    const TableId& id = edit.id;
    const dbf::Label label{
        store_.clock().today(),
        id.kind == TableId::Member ? gbk::encode(tables::qirnbase.tableFile().section(u'/', -1)) : Bytes(),
        id.kind == TableId::Container};

    // The compacted table replaces the edit itself, because commit() later hands it to the store
    // as the picture of what these files hold.
    edit.table = edit.table.compacted();
    changes_.insert_or_assign(resolve(id.tableFile()), dbf::tableImage(edit.table, label));
    if (edit.table.hasMemos())
        changes_.insert_or_assign(resolve(id.memoFile()), dbf::memoImage(edit.table));
    else
        removeIfPresent(id.memoFile());
    // An index refers to records by their position, which compacting can shift, so the old one
    // goes with the old file.
    removeIfPresent(id.indexFile());
}

void Transaction::removeIfPresent(const QString& path)
{
    if (QFileInfo::exists(resolve(path)))
        removeFile(path);
}

} // namespace tolvenar::store
