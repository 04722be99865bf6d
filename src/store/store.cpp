/*
 * Keeps loaded tables in memory by path, each with stamps of the files it came from, and reads a
 * table again once a stamp no longer matches. has() and loaded() let the journal recover before
 * they look at the disk. Mirrors wait as functions until writeMirrors() puts their tables into one
 * transaction.
 */
#include "store/store.h"

#include "core/paths.h"
#include "store/table_files.h"
#include "store/transaction.h"

#include <QDir>

namespace tolvenar::store {

Store::FileStamp Store::FileStamp::of(const QString& path)
{
    const QFileInfo file(path);
    // A missing file gets size -1, so it still differs from an empty one of 0 bytes.
    return {path, file.exists() ? file.size() : -1, file.lastModified()};
}

bool Store::Loaded::isCurrent() const
{
    return std::ranges::all_of(stamps,
                               [](const FileStamp& stamp) { return stamp == FileStamp::of(stamp.path); });
}

Store::Store(const QString& root, FileSystem& files, const Clock& clock)
    : root_(QDir(root).absolutePath()), files_(files), clock_(clock), journal_(files, root_)
{
}

QString Store::path(const QString& relative) const
{
    return resolvePath(root_, relative);
}

bool Store::has(const TableId& id)
{
    recover();
    return QFileInfo::exists(path(id.tableFile()));
}

dbf::Container Store::container()
{
    const Loaded& stored = loaded(tables::qirnbase);
    return {stored.table, stored.stamps.front().path};
}

void Store::mirror(const TableId& id, std::function<dbf::Table()> content)
{
    mirrors_.insert_or_assign(id.path, Mirror{id, std::move(content)});
}

void Store::writeMirrors()
{
    Transaction transaction(*this);
    // The map is emptied before the first content() runs, so a mirror registered meanwhile waits
    // for the next call.
    for (const auto& [path, mirror] : std::exchange(mirrors_, {}))
        transaction.put(mirror.id, mirror.content());
    transaction.commit();
}

const Store::Loaded& Store::loaded(const TableId& id)
{
    recover();
    if (const auto found = loaded_.find(id.path); found != loaded_.end()) {
        if (found->second.isCurrent())
            return found->second;
        loaded_.erase(found);
    }
    const dbf::StoredTable stored = readStoredTable(root_, id);
    if (id.kind != TableId::Member)
        return remember(id, stored.table, stored.patchable);
    // container() calls loaded() again, but for a table that is no member and so returns above,
    // which ends the recursion. A member that does not belong to the container is marked
    // unpatchable, so a commit rewrites it whole.
    return remember(id, underLongNames(stored, id, container(), path(id.tableFile())),
                    stored.patchable && stored.belongsToContainer);
}

const Store::Loaded& Store::remember(const TableId& id, dbf::Table table, bool patchable)
{
    Loaded entry{std::move(table), patchable, {FileStamp::of(path(id.tableFile()))}};
    if (entry.table.hasMemos())
        entry.stamps.push_back(FileStamp::of(path(id.memoFile())));
    return loaded_.insert_or_assign(id.path, std::move(entry)).first->second;
}

} // namespace tolvenar::store
