#pragma once

#include "core/text.h"

#include <span>

namespace tolvenar {

/// The whole file. Throws DamagedFile when it is missing or cannot be read.
Bytes readFile(const QString& path);

/// Every change that the program makes to the disk. A test derives from it to make the n-th
/// operation fail, or to forget what was never synced. Each operation throws WriteError.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    /// Creates or empties the file, then writes the pieces one after another.
    virtual void write(const QString& path, std::span<const BytesView> pieces);
    /// Overwrites or extends a file that exists.
    virtual void patch(const QString& path, qint64 offset, BytesView bytes);
    /// Replaces `to` in one step.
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
