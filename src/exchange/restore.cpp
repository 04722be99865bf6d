#include "exchange/restore.h"

#include "core/errors.h"
#include "exchange/outside_folders.h"
#include "store/installation.h"
#include "store/table_files.h"
#include "store/transaction.h"

#include <QDir>
#include <QTemporaryDir>

namespace tolvenar::exchange {
namespace {

namespace tables = store::tables;
using Files = std::map<QString, CommittedFile>;

const store::TableId* const dataTables[] = {
    &tables::qirnbase,  &tables::qirnxszk, &tables::qirn_llzk, &tables::qirnrsdl, &tables::qirnsqcd,
    &tables::gxhshezhi, &tables::zhaopian, &tables::yg_dgdyzk, &tables::sfzhmgsd,
};

QString keyOf(const QString& file)
{
    return QFileInfo(file).fileName().toUpper();
}

/// The files of the tables that the backup has no part of. A table never pairs with another's memo file.
Files filesThatStay(const store::Store& store, const Files& backup)
{
    Files present = Journal::committedFiles(store.path(store::dataFolder));
    Files staying;
    for (const store::TableId* id : dataTables) {
        if (backup.contains(keyOf(id->tableFile())) || backup.contains(keyOf(id->memoFile())))
            continue;
        for (const QString& file : {id->tableFile(), id->memoFile(), id->indexFile()})
            staying.insert(present.extract(keyOf(file)));
    }
    return staying;
}

/// Nothing in a temporary folder needs to outlast a power cut.
class TemporaryFiles : public FileSystem {
public:
    void sync(const QString&) override {}
    void syncFolder(const QString&) override {}
};

/// A temporary program folder in which the restore is tried out. Start-up itself judges and upgrades the
/// files there, so that what reaches the real data folder is known to work.
class Rehearsal {
public:
    explicit Rehearsal(const Clock& clock) : clock_(clock)
    {
        if (!root_.isValid())
            throw WriteError(QDir::tempPath(), u"无法建立临时文件夹"_s);
        files_.makeFolder(dataFolder());
    }

    QString dataFolder() const { return root_.filePath(store::dataFolder); }

    void add(const CommittedFile& file)
    {
        const Bytes content = readFile(file.path);
        const BytesView whole = content;
        files_.write(dataFolder() + u'/' + nameForCopy(file.name), {&whole, 1});
    }

    void start(const Files& backup)
    {
        // Start-up would pass over the tables that it can make again.
        for (const store::TableId* id : dataTables) {
            if (const auto found = backup.find(keyOf(id->tableFile())); found != backup.end())
                check(*id, found->second.name);
        }
        store::Store store(root_.path(), files_, clock_);
        try {
            store::prepareDataFolder(store);
        } catch (const Failure&) {
            throw WriteError(QDir::tempPath(), u"整理要恢复的资料时出错"_s);
        }
    }

    /// The refusal with each file named where it really lies.
    Refusal retold(const Refusal& refusal, const Files& staying, const QString& backupFolder) const
    {
        const auto native = QDir::toNativeSeparators;
        QString text = refusal.notice().text;
        for (const auto& [key, file] : staying)
            text.replace(native(dataFolder() + u'/' + file.name), native(file.path));
        return Refusal(text.replace(native(dataFolder()), native(backupFolder)));
    }

private:
    void check(const store::TableId& id, const QString& fileName) const
    {
        try {
            store::readStoredTable(root_.path(), id);
        } catch (const DamagedFile& damage) {
            if (!store::canBeMadeAgain(id))
                throw;
            // This backup may be the clerk's only copy.
            throw Refusal(
                u"%1\n这个表可以由系统重新生成，员工资料不受它的影响。请把【%2】移出该文件夹，再重新调入。"_s
                    .arg(damage.notice().text, fileName));
        }
    }

    const Clock& clock_;
    QTemporaryDir root_;
    TemporaryFiles files_;
};

} // namespace

void restoreData(store::Store& store, const QString& folder, const Progress& progress)
{
    requireOutside(store, folder);
    const Files backup = Journal::committedFiles(folder);
    if (!backup.contains(keyOf(tables::qirnxszk.tableFile())))
        throw Refusal(u"该文件夹没有您要恢复的文件！"_s, Title::Gentle, Icon::Information);

    store.recover();
    const Files staying = filesThatStay(store, backup);
    Rehearsal rehearsal(store.clock());
    for (const auto& [key, file] : staying)
        rehearsal.add(file);
    for (qint64 done = 0; const auto& [key, file] : backup) {
        rehearsal.add(file);
        progress(++done, 2 * std::ssize(backup));
    }
    const QStringList before = filesIn(rehearsal.dataFolder());
    try {
        rehearsal.start(backup);
    } catch (const Refusal& refusal) {
        throw rehearsal.retold(refusal, staying, folder);
    }

    // The last word on a file holds, so only what the upgrades have removed is removed.
    store::Transaction transaction(store);
    for (const QString& name : before)
        transaction.removeFile(store::dataFolder + u'/' + name);
    for (const QString& name : filesIn(rehearsal.dataFolder()))
        transaction.copyFile(store::dataFolder + u'/' + name, rehearsal.dataFolder() + u'/' + name);
    transaction.invalidateScreens();
    transaction.commit(Progress([&](qint64 done, qint64 total) { progress(total + done, 2 * total); }));
}

} // namespace tolvenar::exchange
