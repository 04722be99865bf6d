/*
 * Puts an obstacle at a path, describes what stands there, and matches the message that refuses
 * it. A test calls plant(), takes standingAt() before and after the code under test, and compares
 * the two texts; doing the same for the link's victims shows whether a link was followed.
 */
#include "support/planted.h"

#include "core/file_system.h"
#include "support/folders.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

namespace tolvenar::test {

const char* nameOf(Plant plant)
{
    switch (plant) {
    case Plant::File: return "a file";
    case Plant::Pipe: return "a pipe";
    case Plant::LinkToNothing: return "a dangling link";
    case Plant::LinkToFile: return "a link to a file";
    case Plant::LinkToFolder: return "a link to a folder";
    case Plant::Folder: return "a folder";
    }
    return "";
}

testing::Matcher<const QString&> refusesFolderAt(const QString& path, Plant what)
{
    const auto reason = [what] {
        switch (what) {
        case Plant::File: return u"它是一个文件，不是文件夹"_s;
        case Plant::Pipe: return u"它不是文件夹，而是管道或设备之类"_s;
        case Plant::LinkToNothing:
        case Plant::LinkToFile:
        case Plant::LinkToFolder: return u"它是一个链接，不是文件夹"_s;
        case Plant::Folder: break;
        }
        return QString();
    };
    // Both parts must occur, in any order. The full stop after the reason belongs to the match, so
    // a longer reason does not pass.
    return testing::AllOf(HasText(u"【%1】"_s.arg(path)), HasText(u"原因：%1。"_s.arg(reason())));
}

void plant(const QString& path, Plant what, const QString& victims)
{
    // Victims that exist are left alone, so damage done through an earlier link is not covered up
    // by a later call.
    if (!QFileInfo::exists(victims + u"/file"_s))
        writeFile(victims + u"/file"_s, "not ours");
    if (!QFileInfo::exists(victims + u"/folder/file"_s))
        writeFile(victims + u"/folder/file"_s, "not ours either");
    // writeFile() makes parents by itself, but mkfifo() and QFile::link() do not.
    QDir().mkpath(QFileInfo(path).path());
    switch (what) {
    case Plant::File: writeFile(path, "planted"); break;
    case Plant::Pipe: mkfifo(QFile::encodeName(path).constData(), 0600); break;
    case Plant::LinkToNothing: QFile::link(victims + u"/made"_s, path); break;
    case Plant::LinkToFile: QFile::link(victims + u"/file"_s, path); break;
    case Plant::LinkToFolder: QFile::link(victims + u"/folder"_s, path); break;
    case Plant::Folder: writeFile(path + u"/file"_s, "planted"); break;
    }
}

QString standingAt(const QString& path)
{
    struct stat entry {};
    // lstat() looks at the link itself; stat() would report its target, and fail on a dangling
    // link.
    if (lstat(QFile::encodeName(path).constData(), &entry) != 0)
        return u"nothing"_s;
    if (S_ISLNK(entry.st_mode))
        return u"a link to "_s + QFileInfo(path).symLinkTarget();
    // This has to return before the read below, since opening a pipe for reading can block until a
    // writer comes.
    if (S_ISFIFO(entry.st_mode))
        return u"a pipe"_s;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (S_ISDIR(entry.st_mode)) {
        // The image is sorted by path, so the hash does not depend on the order in which the disk
        // lists files.
        for (const auto& [name, content] : imageOf(path)) {
            hash.addData(name.toUtf8());
            hash.addData(QByteArrayView(content.data(), qsizetype(content.size())));
        }
        return u"a folder of "_s + QString::fromLatin1(hash.result().toHex());
    }
    const Bytes content = readFile(path);
    hash.addData(QByteArrayView(content.data(), qsizetype(content.size())));
    return u"a file of "_s + QString::fromLatin1(hash.result().toHex());
}

} // namespace tolvenar::test
