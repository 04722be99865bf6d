/*
 * Turns a folder into a map of its files and back, so that tests can restore a state and compare
 * two. Empty folders leave no trace in an image.
 */
#include "support/folders.h"

#include "core/file_system.h"

#include <QDirIterator>

namespace tolvenar::test {

FolderImage imageOf(const QString& folder)
{
    FolderImage image;
    for (QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QString path = files.next();
        // The extra 1 skips the slash, so `folder` must come without one at its end: "/a/b/c"
        // under "/a" becomes "b/c".
        image[path.mid(folder.size() + 1)] = readFile(path);
    }
    return image;
}

void layDown(const FolderImage& image, const QString& folder)
{
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    for (const auto& [path, content] : image)
        writeFile(folder + u'/' + path, content);
}

QStringList differences(const FolderImage& one, const FolderImage& other)
{
    QStringList paths;
    for (const auto& [path, content] : one) {
        if (const auto twin = other.find(path); twin == other.end() || twin->second != content)
            paths.append(path);
    }
    // Files in both were compared above; only those missing from `one` are left to add.
    for (const auto& [path, content] : other) {
        if (!one.contains(path))
            paths.append(path);
    }
    return paths;
}

void writeFile(const QString& path, BytesView content)
{
    QDir().mkpath(QFileInfo(path).path());
    FileSystem().write(path, {&content, 1});
}

} // namespace tolvenar::test
