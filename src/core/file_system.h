#pragma once

#include "core/text.h"

#include <span>

namespace tolvenar {

/// The whole file. Throws DamagedFile when it is missing, is no plain file, or cannot be read.
Bytes readFile(const QString& path);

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
    /// A missing file is no error.
    virtual void remove(const QString& path);
    /// The parent folder must exist.
    virtual void makeFolder(const QString& path);

    /// Returns once the file's content is on the disk.
    virtual void sync(const QString& path);
    /// Returns once the names in the folder are on the disk.
    virtual void syncFolder(const QString& path);

    /// Creates, durably, whatever is missing of the folder and its parents.
    void ensureFolder(const QString& path);
};

} // namespace tolvenar
