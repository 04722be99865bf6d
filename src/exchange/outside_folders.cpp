#include "exchange/outside_folders.h"

#include "core/errors.h"
#include "store/installation.h"
#include "store/transaction.h"

#include <QDir>

namespace tolvenar::exchange {
namespace {

namespace tables = store::tables;

QString canonical(const QString& path)
{
    const QFileInfo file(path);
    return file.exists() ? file.canonicalFilePath()
                         : QDir(QFileInfo(file.path()).canonicalFilePath()).filePath(file.fileName());
}

/// Files on their way into an outside folder.
class Shipment {
public:
    /// `subfolders` are those that add() will be asked to fill.
    Shipment(store::Store& store, const QString& folder, const QStringList& subfolders = {})
        // The journal joins its paths with a slash, and the root of a drive ends in one already.
        : store_(store), root_(folder.endsWith(u'/') ? folder + u'.' : folder), journal_(store.files(), root_)
    {
        requireOutside(store, folder);
        // What stands in the way of a folder that we write into is refused before anything has changed.
        if (!requireFolderOrNothing(root_)) {
            for (const QString& subfolder : subfolders)
                requireFolderOrNothing(resolvePath(root_, subfolder));
        }
        // Data that has become unreadable must not take the place of the last good copy.
        store::prepareToCopyDataFolder(store);
    }

    /// Adds the files of one of the program's folders, and creates the folder that they go to.
    void add(const QString& ownFolder, const QString& subfolder = {}, const QString& except = {})
    {
        const QString source = store_.path(ownFolder);
        const QString target = resolvePath(root_, subfolder);
        requireReadableFolder(source);
        requireNamesOfFiles(source);
        // A link planted at the folder's name would carry the files out of it, where the clerk does not look.
        store_.files().makeOwnFolder(target);
        requireReadableFolder(target);
        if (!QFileInfo(target).isWritable())
            throw WriteError(target, u"文件夹不可写入"_s);
        // The names that are there count only once an interrupted copy is settled.
        journal_.recover();

        PathResolver resolver;
        for (const QString& name : filesIn(source)) {
            if (name.compare(except, Qt::CaseInsensitive) != 0)
                changes_[resolver.resolve(target, nameForCopy(name))] =
                    file_change::Copy{source + u'/' + name};
        }
    }

    void send(const Progress& progress)
    {
        try {
            journal_.commit(changes_, progress);
        } catch (const Failure&) {
            // The program's own folder is not in doubt, and readers of this one see through its journal.
            throw WriteError(root_, u"写入中途出错，请检查磁盘后重试"_s);
        }
    }

private:
    store::Store& store_;
    QString root_;
    Journal journal_;
    FileChanges changes_;
};

} // namespace

QString folderNamed(const store::Store& store, const QString& text)
{
    const QDir root(store.root());
    const QString asTyped = root.absoluteFilePath(text);
    const QString path = QDir::cleanPath(
        QFileInfo::exists(asTyped) ? asTyped : root.absoluteFilePath(QString(text).replace(u'\\', u'/')));

    QString existing = path;
    while (!QFileInfo::exists(existing) && QFileInfo(existing).path() != existing)
        existing = QFileInfo(existing).path();
    return resolvePath(existing, path.mid(existing.size()));
}

void requireOutside(const store::Store& store, const QString& folder)
{
    for (const QString& own : {store::dataFolder, store::photoFolder}) {
        if (canonical(folder).compare(canonical(store.path(own)), Qt::CaseInsensitive) == 0) {
            throw Refusal(u"对不起，【%1】是本系统自己的数据或照片文件夹！\n请选择其他文件夹。"_s.arg(
                QDir::toNativeSeparators(folder)));
        }
    }
}

QString nameForCopy(const QString& name)
{
    // Unpacking an archive from Windows can leave such names, and our paths take a backslash for a slash.
    return name.contains(u'\\') ? safeFileName(name) : name;
}

void saveData(store::Store& store, const QString& folder, const Progress& progress)
{
    Shipment shipment(store, folder);
    shipment.add(store::dataFolder, {}, QFileInfo(tables::gxhshezhi.tableFile()).fileName());
    shipment.send(progress);
}

void exportData(store::Store& store, const QString& folder, const Progress& progress)
{
    requireOutside(store, resolvePath(folder, photoSubfolder));
    Shipment shipment(store, folder, {photoSubfolder});

    store::Transaction tidy(store);
    store::removeBackupCopies(tidy);
    tidy.commit();

    shipment.add(store::dataFolder);
    shipment.add(store::photoFolder, photoSubfolder);
    shipment.send(progress);
}

} // namespace tolvenar::exchange
