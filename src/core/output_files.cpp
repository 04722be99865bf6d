/*
 * Replaces output files in two phases. Staging writes each file under a temporary name in its
 * target's folder, and commit() flushes them and renames them into place. Until commit() has run,
 * the destructor treats what was staged as abandoned and removes it.
 */
#include "core/output_files.h"

#include "core/errors.h"
#include "core/paths.h"

#include <QFileInfo>
#include <QSet>

namespace tolvenar {

OutputFiles::~OutputFiles()
{
    for (const Staged& file : staged_) {
        try {
            files_.remove(file.path);
        } catch (const WriteError&) {
            // The error that brought us here is the one to report, and a stray staged file is harmless.
        }
    }
}

void OutputFiles::write(const QString& path, BytesView content)
{
    stage(path, {&content, 1});
}

QString OutputFiles::stage(const QString& path)
{
    return stage(path, {});
}

QString OutputFiles::stage(const QString& path, std::span<const BytesView> pieces)
{
    requireReplaceable(path);
    // The count before this entry numbers the file, so the first is ".0" plus the suffix and no
    // two in one batch collide. The entry is recorded before the write, so that the destructor
    // also finds a file whose writing failed halfway.
    staged_.push_back(
        {u"%1/.%2%3"_s.arg(QFileInfo(path).path(), QString::number(staged_.size()), stagedSuffix), path});
    onBehalfOf(path, [&] { files_.write(staged_.back().path, pieces); });
    return staged_.back().path;
}

void OutputFiles::commit()
{
    QSet<QString> folders;
    for (const Staged& file : staged_) {
        onBehalfOf(file.target, [&] { files_.sync(file.path); });
        folders.insert(QFileInfo(file.path).path());
    }
    // Renaming waits until the loop above has synced every file, so a failed sync leaves the
    // targets untouched.
    for (const Staged& file : staged_)
        files_.rename(file.path, file.target);
    // Cleared before the folders are synced: the temporary names are gone by now, and an error
    // below must not send the destructor after them.
    staged_.clear();
    for (const QString& folder : std::as_const(folders))
        files_.syncFolder(folder);
}

QString writeOutputFile(FileSystem& files, const QString& folder, const QString& name, BytesView content)
{
    QString path = resolvePath(folder, name);
    OutputFiles output(files);
    output.write(path, content);
    output.commit();
    return path;
}

} // namespace tolvenar
