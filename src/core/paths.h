#pragma once

#include "core/text.h"

#include <QHash>

namespace tolvenar {

/// Marks a file that is still being written. No listing shows it.
inline constexpr QStringView stagedSuffix = u".tolvenar-new";

/// The names of the files that lie directly in a folder, sorted. A missing folder has none.
QStringList filesIn(const QString& folder);
QStringList foldersIn(const QString& folder);
/// Refuses a folder that is there but may not be looked into, and that would otherwise pass for empty.
void requireReadableFolder(const QString& folder);
/// Refuses, by name, a file directly in the folder whose name on the disk is not in the encoding of file
/// names, as unpacking an archive made on another system can leave. No listing shows such a file, and it can
/// be neither read nor copied under its own name, so a step that takes every file of a folder asks first.
void requireNamesOfFiles(const QString& folder);

/// Finds names without regard to case and with either slash, as data folders from Windows need.
/// It lists each folder at most once, so keep one only for the length of a step.
class PathResolver {
public:
    /// The path of `relative` under `root`, spelled as on the disk as far as it exists there.
    QString resolve(const QString& root, const QString& relative);

private:
    QHash<QString, QHash<QString, QString>> listings_;
};

inline QString resolvePath(const QString& root, const QString& relative)
{
    return PathResolver().resolve(root, relative);
}

/// Makes a file name, without its extension, out of data. Whoever writes, finds or deletes such a
/// file passes the name through here. Ordinary names are unchanged.
QString safeFileName(QStringView name);

} // namespace tolvenar
