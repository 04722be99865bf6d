#include "core/file_system.h"

#include "core/errors.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <filesystem>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace tolvenar {
namespace {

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
    return u"磁盘读写出错（%1）"_s.arg(QString::fromLocal8Bit(error.message()));
}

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

void writeTo(QFile& file, BytesView bytes)
{
    const auto size = qint64(bytes.size());
    check(size == 0 || file.write(bytes.data(), size) == size, file.fileName());
}

} // namespace

Bytes readFile(const QString& path)
{
    // The table format ends at 2 GiB, and no other file of ours comes near.
    constexpr qint64 largestFile = qint64(2) << 30;

    if (!QFileInfo(path).isFile())
        throw DamagedFile(path, u"文件不存在"_s);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw DamagedFile(path, explainLastError());
    const qint64 size = file.size();
    if (size > largestFile)
        throw DamagedFile(path, u"文件太大"_s);
    Bytes bytes(size, '\0');
    if (file.read(bytes.data(), size) != size)
        throw DamagedFile(path, explainLastError());
    return bytes;
}

void FileSystem::write(const QString& path, std::span<const BytesView> pieces)
{
    QFile file(path);
    check(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered), path);
    for (const BytesView piece : pieces)
        writeTo(file, piece);
}

void FileSystem::patch(const QString& path, qint64 offset, BytesView bytes)
{
    QFile file(path);
    check(file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered) &&
              file.seek(offset),
          path);
    writeTo(file, bytes);
}

void FileSystem::rename(const QString& from, const QString& to)
{
    std::error_code error;
    std::filesystem::rename(native(from), native(to), error);
    check(error, to);
}

void FileSystem::remove(const QString& path)
{
    std::error_code error;
    std::filesystem::remove(native(path), error);
    check(error, path);
}

void FileSystem::makeFolder(const QString& path)
{
    std::error_code error;
    std::filesystem::create_directory(native(path), error);
    check(error, path);
}

void FileSystem::sync(const QString& path)
{
    QFile file(path);
    check(file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly), path);
#ifdef Q_OS_WIN
    check(_commit(file.handle()) == 0, path);
#else
    check(fdatasync(file.handle()) == 0, path);
#endif
}

void FileSystem::syncFolder([[maybe_unused]] const QString& path)
{
#ifndef Q_OS_WIN
    const int folder = open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    check(folder >= 0, path);
    // Some network and removable file systems cannot sync a folder, and say so with EINVAL.
    const std::error_code error(fsync(folder) == 0 || errno == EINVAL ? 0 : errno, std::generic_category());
    close(folder);
    check(error, path);
#endif
}

void FileSystem::ensureFolder(const QString& path)
{
    const QFileInfo folder(path);
    if (folder.isDir())
        return;
    const QString parent = folder.absolutePath();
    if (parent != path)
        ensureFolder(parent);
    makeFolder(path);
    syncFolder(parent);
}

} // namespace tolvenar
