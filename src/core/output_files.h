#pragma once

#include "core/file_system.h"

#include <vector>

namespace tolvenar {

/// Files that leave the program: workbooks, text files, backups. Each is written beside its target,
/// and only when all are safely there do they take their names, so a full disk or a read-only folder
/// leaves earlier files intact. Paths are absolute; every operation throws WriteError.
class OutputFiles {
public:
    explicit OutputFiles(FileSystem& files) : files_(files) {}
    ~OutputFiles();
    Q_DISABLE_COPY_MOVE(OutputFiles)

    void write(const QString& path, BytesView content);
    /// For a library that writes by itself: the empty file that it should fill in place of `path`.
    QString stage(const QString& path);

    void commit();

private:
    struct Staged {
        QString path;
        QString target;
    };

    QString stage(const QString& path, std::span<const BytesView> pieces);

    FileSystem& files_;
    std::vector<Staged> staged_;
};

/// Writes one file into `folder`, replacing one of that name whatever its case, and returns its path.
QString writeOutputFile(FileSystem& files, const QString& folder, const QString& name, BytesView content);

} // namespace tolvenar
