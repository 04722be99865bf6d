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
    files_.write(stage(path), {&content, 1});
}

QString OutputFiles::stage(const QString& path)
{
    const QFileInfo target(path);
    if (target.isDir())
        throw WriteError(path, u"已有同名的文件夹"_s);
    staged_.push_back(
        {u"%1/.%2%3"_s.arg(target.path(), QString::number(staged_.size()), stagedSuffix), path});
    try {
        files_.write(staged_.back().path, {});
    } catch (const WriteError&) {
        throw WriteError(path, u"文件夹不存在、不可写入，或磁盘空间不足"_s);
    }
    return staged_.back().path;
}

void OutputFiles::commit()
{
    QSet<QString> folders;
    for (const Staged& file : staged_) {
        files_.sync(file.path);
        folders.insert(QFileInfo(file.path).path());
    }
    for (const Staged& file : staged_)
        files_.rename(file.path, file.target);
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
