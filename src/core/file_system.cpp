/*
 * Carries out the reading, writing and flushing of files and folders, and turns system errors into
 * refusals that the clerk can read. Failed reads become DamagedFile and failed changes WriteError,
 * mostly through check(). Files to be written are opened with system flags that QFile does not
 * pass on, and the descriptor is then handed to a QFile that closes it. Writing and renaming do
 * not flush: sync() covers a file's content and syncFolder() the names in a folder.
 */
#include "core/file_system.h"

#include "core/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <filesystem>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace tolvenar {
namespace {

// Comparing with std::errc matches by meaning, so errno values and the system's own codes from
// std::filesystem can share this table.
QString explain(std::error_code error)
{
    using enum std::errc;
    if (error == no_space_on_device || error == file_too_large)
        return u"磁盘空间不足"_s;
    if (error == permission_denied || error == operation_not_permitted || error == read_only_file_system)
        return u"没有权限，或文件正被其他程序使用"_s;
    if (error == no_such_file_or_directory || error == not_a_directory)
        return u"文件或文件夹不存在"_s;
    if (error == is_a_directory || error == file_exists || error == directory_not_empty)
        return u"已有同名的文件或文件夹"_s;
    if (error == filename_too_long)
        return u"名称太长"_s;
    // We open our own files without following a link at their names.
    if (error == too_many_symbolic_link_levels)
        return u"它是一个链接，不是普通的文件"_s;
    return u"磁盘读写出错（%1）"_s.arg(QString::fromLocal8Bit(error.message()));
}

// Has to follow the failed call directly, since a later call may overwrite errno.
QString explainLastError()
{
    return explain({errno, std::generic_category()});
}

void check(bool succeeded, const QString& path)
{
    if (!succeeded)
        throw WriteError(path, explainLastError());
}

void check(std::error_code error, const QString& path)
{
    if (error)
        throw WriteError(path, explain(error));
}

std::filesystem::path native(const QString& path)
{
    return QFile(path).filesystemFileName();
}

void writeTo(QFile& file, BytesView bytes, const QString& path)
{
    const auto size = qint64(bytes.size());
    // An empty piece is skipped, as its data() may be null. Writing fewer bytes than asked counts
    // as a failure.
    check(size == 0 || file.write(bytes.data(), size) == size, path);
}

/// Opens a file that must not exist yet. It fails on anything that stands at the name, a dangling link
/// included, so that a link planted there cannot lead the write elsewhere.
int createExclusively(const QString& path)
{
#ifdef Q_OS_WIN
    // Binary mode keeps Windows from turning \n into \r\n, and a child process does not inherit
    // the handle.
    return _wopen(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()),
                  _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
#else
    // The process's umask narrows the 0666.
    return open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                0666);
#endif
}

// Without a flag to create, a missing file is an error. Opening already empties the file, so its
// old content is lost even if the writing then fails.
int openToRewrite(const QString& path)
{
#ifdef Q_OS_WIN
    return _wopen(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()),
                  _O_WRONLY | _O_TRUNC | _O_BINARY | _O_NOINHERIT);
#else
    return open(QFile::encodeName(path).constData(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
#endif
}

/// A file that is there already, opened without following a link at its name.
int openToPatch(const QString& path)
{
#ifdef Q_OS_WIN
    return _wopen(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()),
                  _O_RDWR | _O_BINARY | _O_NOINHERIT);
#else
    return open(QFile::encodeName(path).constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
#endif
}

/// Hands the descriptor to `file`, which closes it.
void openDescriptor(QFile& file, int descriptor, QIODevice::OpenMode mode, const QString& path)
{
    // Tested first, while errno still holds the reason why the open failed.
    check(descriptor >= 0, path);
    // Unbuffered, so that a full disk shows in the result of write() and not only on closing. If
    // open() fails, QFile has not taken over the descriptor, and it must be closed here.
    if (!file.open(descriptor, mode | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
#ifdef Q_OS_WIN
        _close(descriptor);
#else
        close(descriptor);
#endif
        throw WriteError(path, u"无法打开文件"_s);
    }
}

void writeAll(int descriptor, const QString& path, std::span<const BytesView> pieces)
{
    QFile file;
    openDescriptor(file, descriptor, QIODevice::WriteOnly, path);
    // The pieces end up one behind the other; a failure part of the way leaves the earlier ones in
    // the file.
    for (const BytesView piece : pieces)
        writeTo(file, piece, path);
}

enum class Standing { Nothing, File, Folder, Link, Other };

/// What stands at the name itself: a link is not followed.
Standing standingAt(const QString& path)
{
    std::error_code error;
    switch (std::filesystem::symlink_status(native(path), error).type()) {
    case std::filesystem::file_type::regular: return Standing::File;
    case std::filesystem::file_type::directory: return Standing::Folder;
    case std::filesystem::file_type::symlink: return Standing::Link;
    // What cannot even be looked at is left to the operation that follows, which names its own error.
    case std::filesystem::file_type::none:
    case std::filesystem::file_type::not_found: return Standing::Nothing;
    default: return Standing::Other;
    }
}

const QString folderForFile = u"它是一个文件夹，不是文件"_s;
const QString otherForFile = u"它不是普通的文件，而是管道或设备之类"_s;

} // namespace

Bytes readFile(const QString& path)
{
    // The table format ends at 2 GiB, and no other file of ours comes near.
    constexpr qint64 largestFile = qint64(2) << 30;

    const QFileInfo entry(path);
    // exists() follows links, so a link whose target is gone counts as missing here and is told
    // apart by isSymLink().
    if (!entry.exists())
        throw DamagedFile(path, entry.isSymLink() ? u"它是一个失效的链接"_s : u"文件不存在"_s);
    if (entry.isDir())
        throw DamagedFile(path, folderForFile);
    // Opening a pipe would wait for a writer, and a device could be read without end.
    if (!entry.isFile())
        throw DamagedFile(path, otherForFile);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw DamagedFile(path, explainLastError());
    const qint64 size = file.size();
    // Checked before memory is taken for the content. A file of exactly 2147483648 bytes still
    // passes.
    if (size > largestFile)
        throw DamagedFile(path, u"文件太大"_s);
    Bytes bytes(size, '\0');
    // A file that has shrunk since size() was asked gives a short read, which is refused rather
    // than returned with zeros at its end.
    if (file.read(bytes.data(), size) != size)
        throw DamagedFile(path, explainLastError());
    return bytes;
}

QString whyNoPlainFile(const QString& path)
{
    // An empty answer means that a plain file is there or that the name is free.
    switch (standingAt(path)) {
    case Standing::Nothing:
    case Standing::File: return {};
    case Standing::Folder: return folderForFile;
    case Standing::Link: return u"它是一个链接，不是普通的文件"_s;
    case Standing::Other: return otherForFile;
    }
    return {};
}

QString whyNoFolder(const QString& path)
{
    switch (standingAt(path)) {
    case Standing::Nothing:
    case Standing::Folder: return {};
    case Standing::File: return u"它是一个文件，不是文件夹"_s;
    case Standing::Link: return u"它是一个链接，不是文件夹"_s;
    case Standing::Other: return u"它不是文件夹，而是管道或设备之类"_s;
    }
    return {};
}

// True means that the folder still has to be made, false that it is there. A link is refused even
// if it leads to a folder.
bool requireFolderOrNothing(const QString& path)
{
    if (const QString reason = whyNoFolder(path); !reason.isEmpty())
        throw WriteError(path, reason);
    return standingAt(path) == Standing::Nothing;
}

void requireReplaceable(const QString& path)
{
    // Only a folder blocks the name; a file or a link passes.
    if (standingAt(path) == Standing::Folder)
        throw WriteError(path, u"已有同名的文件夹"_s);
    // A parent folder that does not exist passes here and is left to the later steps.
    if (const QFileInfo folder(QFileInfo(path).path()); folder.exists() && !folder.isWritable())
        throw WriteError(path, u"文件夹不可写入"_s);
}

void onBehalfOf(const QString& target, const std::function<void()>& step)
{
    // Only a WriteError is reworded for `target`; any other exception passes through unchanged.
    try {
        step();
    } catch (const WriteError& error) {
        throw WriteError(target, error.reason());
    }
}

void FileSystem::write(const QString& path, std::span<const BytesView> pieces)
{
    // Links are removed, not followed, and a folder goes with what it holds.
    std::error_code error;
    // A name with nothing at it is no error. The old content is gone before the new is written,
    // and if something appears at the name in between, the exclusive creation fails.
    std::filesystem::remove_all(native(path), error);
    check(error, path);
    writeAll(createExclusively(path), path, pieces);
}

void FileSystem::rewrite(const QString& path, std::span<const BytesView> pieces)
{
    // The file itself stays and only its content is replaced, so its permissions are kept. It must
    // already exist.
    writeAll(openToRewrite(path), path, pieces);
}

void FileSystem::patch(const QString& path, qint64 offset, BytesView bytes)
{
    QFile file;
    openDescriptor(file, openToPatch(path), QIODevice::ReadWrite, path);
    // The offset counts from the start of the file. Bytes outside the patch stay as they are, and
    // a patch that reaches past the end makes the file longer.
    check(file.seek(offset), path);
    writeTo(file, bytes, path);
}

void FileSystem::rename(const QString& from, const QString& to)
{
    std::error_code error;
    // A file already at `to` is replaced. The error names `to`, whichever of the two paths caused
    // it.
    std::filesystem::rename(native(from), native(to), error);
    check(error, to);
}

void FileSystem::remove(const QString& path)
{
    std::error_code error;
    // A missing file is no error, so removing twice does no harm. A link is removed itself, not
    // its target.
    std::filesystem::remove(native(path), error);
    check(error, path);
}

void FileSystem::removeFolder(const QString& path)
{
    std::error_code error;
    // Takes the folder with all it holds, and accepts that there is none.
    std::filesystem::remove_all(native(path), error);
    check(error, path);
}

void FileSystem::makeFolder(const QString& path)
{
    std::error_code error;
    // Makes one level only, so the parent must exist. A folder that is already there is no error.
    std::filesystem::create_directory(native(path), error);
    check(error, path);
}

void FileSystem::sync(const QString& path)
{
    QFile file(path);
    // Opened for writing although nothing is written, because Windows flushes only a handle with
    // write access. ExistingOnly keeps a wrong path from creating an empty file.
    check(file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly), path);
#ifdef Q_OS_WIN
    check(_commit(file.handle()) == 0, path);
#else
    // Leaves out details such as the time of change, but includes the file size, without which new
    // data could not be read back.
    check(fdatasync(file.handle()) == 0, path);
#endif
}

// A new or renamed entry belongs to its folder, so flushing the file alone may not preserve the
// name. On Windows this does nothing.
void FileSystem::syncFolder([[maybe_unused]] const QString& path)
{
#ifndef Q_OS_WIN
    const int folder = open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    check(folder >= 0, path);
    // Some network and removable file systems cannot sync a folder, and say so with EINVAL.
    const std::error_code error(fsync(folder) == 0 || errno == EINVAL ? 0 : errno, std::generic_category());
    // The error is taken before this call, which could change errno.
    close(folder);
    check(error, path);
#endif
}

bool FileSystem::makeOwnFolder(const QString& path)
{
    // Stricter than ensureFolder(), which accepts a link to a folder because isDir() follows it.
    if (!requireFolderOrNothing(path))
        return false;
    const QString parent = QFileInfo(path).absolutePath();
    if (parent != path)
        ensureFolder(parent);
    makeFolder(path);
    // Flushes the parent, since that is where the new folder's name is recorded.
    syncFolder(parent);
    return true;
}

void FileSystem::ensureFolder(const QString& path)
{
    const QFileInfo folder(path);
    if (folder.isDir())
        return;
    const QString parent = folder.absolutePath();
    // The root is its own parent, which ends the recursion. For /a/b/c with only /a present, b is
    // made and /a flushed, then c is made and /a/b flushed.
    if (parent != path)
        ensureFolder(parent);
    makeFolder(path);
    syncFolder(parent);
}

} // namespace tolvenar
