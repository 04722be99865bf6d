/*
 * Stops a run just before a chosen file operation and keeps a copy of the folder as it stood then.
 * Each override calls begin() before it touches the disk, and killAtEachOperation() moves the kill
 * one operation further per round until a run completes.
 */
#include "support/killed_program.h"

#include "core/paths.h"

#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

#include <filesystem>

namespace tolvenar::test {
namespace {

std::filesystem::path native(const QString& path)
{
    return QFile(path).filesystemFileName();
}

} // namespace

KilledProgram::KilledProgram(QString root, QString left, int killedAt)
    : root_(std::move(root)), left_(std::move(left)), killedAt_(killedAt)
{
}

void KilledProgram::begin()
{
    if (operations_++ != killedAt_)
        return;
    // The copy must come before the throw: as the stack unwinds, destructors may still change
    // `root_`, and since the count has moved past killedAt_, those operations go through.
    copyFolder(root_, left_);
    throw Killed();
}

void KilledProgram::write(const QString& path, std::span<const BytesView> pieces)
{
    begin();
    FileSystem::write(path, pieces);
}

void KilledProgram::rewrite(const QString& path, std::span<const BytesView> pieces)
{
    begin();
    FileSystem::rewrite(path, pieces);
}

void KilledProgram::patch(const QString& path, qint64 offset, BytesView bytes)
{
    begin();
    FileSystem::patch(path, offset, bytes);
}

void KilledProgram::rename(const QString& from, const QString& to)
{
    begin();
    FileSystem::rename(from, to);
}

void KilledProgram::remove(const QString& path)
{
    begin();
    FileSystem::remove(path);
}

void KilledProgram::removeFolder(const QString& path)
{
    begin();
    FileSystem::removeFolder(path);
}

void KilledProgram::makeFolder(const QString& path)
{
    begin();
    FileSystem::makeFolder(path);
}

void KilledProgram::sync(const QString&)
{
    // A sync is a point to be killed at like the others, but there is nothing to carry out, as a
    // kill loses no written data.
    begin();
}

void KilledProgram::syncFolder(const QString&)
{
    begin();
}

int killAtEachOperation(const FolderImage& before, const QString& root, const QString& left,
                        const Clock& clock, const std::function<void(store::Store&)>& step,
                        const std::function<void()>& killed, const std::function<void()>& prepare)
{
    int kills = 0;
    for (int killedAt = 0;; ++killedAt) {
        SCOPED_TRACE(killedAt);
        layDown(before, root);
        prepare();
        // A new disk starts counting at 0, and it is declared outside the try block so that it
        // outlives the store that uses it.
        KilledProgram disk(root, left, killedAt);
        try {
            store::Store store(root, disk, clock);
            step(store);
            // Reached once killedAt equals the number of operations: a run of 5 is killed at 0 to
            // 4, completes at 5 and returns 5. Operations made while the store opens count too.
            return kills;
        } catch (const KilledProgram::Killed&) {
            ++kills;
        }
        killed();
    }
}

void copyFolder(const QString& from, const QString& to)
{
    std::filesystem::remove_all(native(to));
    // Without copy_symlinks links would be followed, and a dangling one would make the copy fail.
    std::filesystem::copy(native(from), native(to),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::copy_symlinks);
}

QStringList leftovers(const QString& programFolder)
{
    QStringList found;
    for (QDirIterator entries(programFolder,
                              QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                              QDirIterator::Subdirectories);
         entries.hasNext();) {
        entries.next();
        if (entries.fileName().endsWith(stagedSuffix) || entries.fileName() == u"tolvenar.journal")
            found.append(entries.filePath().mid(programFolder.size() + 1));
    }
    return found;
}

} // namespace tolvenar::test
