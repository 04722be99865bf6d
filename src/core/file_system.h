#pragma once

#include "core/text.h"

#include <functional>
#include <span>

namespace tolvenar {

/// The whole file. Throws DamagedFile when it is missing, is no plain file, or cannot be read.
Bytes readFile(const QString& path);

/// Why what stands at the name is not a plain file of its own, or nothing when it is one or nothing stands
/// there. A link is not followed: it is the reason.
QString whyNoPlainFile(const QString& path);

/// Why what stands at the name is not a real folder, or nothing when it is one or nothing stands there. A
/// link is not followed: it is the reason, since a folder read through it may be one that we read under
/// another name.
QString whyNoFolder(const QString& path);

/// Refuses what FileSystem::makeOwnFolder() would refuse, and makes nothing. True when nothing stands there.
bool requireFolderOrNothing(const QString& path);

/// Refuses, before anything is written, a name that a file of ours cannot take: a real folder stands there,
/// or the folder that it lies in may not be written. A link there is replaced by the rename, not followed.
void requireReplaceable(const QString& path);

/// Runs a step on the file staged for `target`, and names the target if it fails: the clerk knows the file
/// that is to be replaced, and never sees the one staged for it.
void onBehalfOf(const QString& target, const std::function<void()>& step);

/// Every change that the program makes to the disk. A test derives from it to make the n-th
/// operation fail, or to forget what was never synced. Each operation throws WriteError.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    /// Makes the file anew and writes the pieces one after another. Whatever stood at the name goes first,
    /// be it a file, a link or a folder, and the file is then created exclusively: nothing planted there
    /// can make us write elsewhere.
    virtual void write(const QString& path, std::span<const BytesView> pieces);
    /// Empties a file that this step has made and writes the pieces again, in place, so that a name that
    /// is on the disk already stays there. It never writes through a link.
    virtual void rewrite(const QString& path, std::span<const BytesView> pieces);
    /// Overwrites or extends a file that exists.
    virtual void patch(const QString& path, qint64 offset, BytesView bytes);
    /// Replaces `to` in one step. A link there is replaced, not followed; a folder there is an error.
    virtual void rename(const QString& from, const QString& to);
    /// A missing file is no error. A folder is removed only when it is empty.
    virtual void remove(const QString& path);
    /// Removes a folder of the program's scratch with all that it holds. A link, at its name or inside it, is
    /// removed and never followed.
    virtual void removeFolder(const QString& path);
    /// The parent folder must exist.
    virtual void makeFolder(const QString& path);

    /// Returns once the file's content is on the disk.
    virtual void sync(const QString& path);
    /// Returns once the names in the folder are on the disk.
    virtual void syncFolder(const QString& path);

    /// Creates, durably, whatever is missing of the folder and its parents. A link to a folder counts as one:
    /// this is for the program folder and the data folder, which the clerk may have moved elsewhere.
    void ensureFolder(const QString& path);
    /// Every other folder that the program makes, and a folder that it writes a copy into. A real folder that
    /// stands there is used; a link, a file or anything else at the name is refused by name and left as it
    /// is, so that nothing is written outside the folders that the clerk knows. Missing parents are made.
    /// Returns whether it made the folder.
    bool makeOwnFolder(const QString& path);
};

} // namespace tolvenar
