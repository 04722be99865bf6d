#include "exchange/restore.h"

#include "core/errors.h"
#include "core/gbk.h"
#include "core/paths.h"
#include "dbf/table_reader.h"
#include "exchange/outside_folders.h"
#include "store/installation.h"
#include "store/table_files.h"
#include "store/transaction.h"

#include <QDir>

namespace tolvenar::exchange {
namespace {

namespace tables = store::tables;
using Files = std::map<QString, CommittedFile>;

const auto& dataTables = tables::inDataFolder;

QString keyOf(const QString& file)
{
    return QFileInfo(file).fileName().toUpper();
}

bool holdsPartOf(const Files& backup, const store::TableId& id)
{
    return backup.contains(keyOf(id.tableFile())) || backup.contains(keyOf(id.memoFile()));
}

/// A register or an archive that the backup does not bring: its container lists none, or the backup lacks
/// the files. What stands here holds what the clerk recorded, and start-up would make it anew, empty.
struct Kept {
    const store::TableId& id;
    std::optional<dbf::Table> table; ///< nothing when it cannot be read
};

std::vector<Kept> companionsToKeep(store::Store& store, const QString& folder, const Files& backup)
{
    std::optional<dbf::Container> brought;
    try {
        const QString container = resolvePath(folder, keyOf(tables::qirnbase.tableFile()));
        brought.emplace(store::readTableOfCopy(folder, tables::qirnbase), container);
    } catch (const DamagedFile&) {
        // The rehearsal names what is wrong with it, or judges the backup by the container that stays.
        return {};
    }

    std::vector<Kept> kept;
    for (const store::TableId* id : tables::companions) {
        if (holdsPartOf(backup, *id) && brought->lists(id->name()))
            continue;
        Kept& companion = kept.emplace_back(Kept{*id, std::nullopt});
        try {
            if (store.container().lists(id->name()))
                companion.table = store.table(*id);
        } catch (const DamagedFile&) {
            // Then it is lost, and the clerk is told so before anything changes.
        }
        if (!companion.table && !QFileInfo::exists(store.path(id->tableFile())))
            companion.table = dbf::Table();
    }
    return kept;
}

QString titleOf(const store::TableId& companion)
{
    return companion.path == tables::qirnrsdl.path ? u"员工调岗记录"_s : u"已删除的暂存资料"_s;
}

/// What becomes of the values of an item that do not come through whole, where `from` is the item as it
/// stands here, `there` what the restored items make of it, and `example` one value as it will read.
QString fateOf(const dbf::Column& from, const dbf::Column* there, BytesView example)
{
    if (!there)
        return u"要恢复的资料没有这个项目，这些内容不能保留"_s;
    if (from.type == dbf::Type::Date && (there->type == dbf::Type::Text || there->type == dbf::Type::Memo)) {
        // A date reads "1968.07.19".
        constexpr int dateWidth = 10;
        if (there->type == dbf::Type::Text && there->width < dateWidth) {
            return u"要恢复的资料中该项目是只有%1个字节宽的文本项目，这些日期将改为文字并被截断，如“%2”"_s
                .arg(QString::number(there->width), gbk::decode(example));
        }
        return u"要恢复的资料中该项目是%1项目，这些日期将改为文字保留，如“%2”"_s.arg(
            there->type == dbf::Type::Text ? u"文本"_s : u"多栏"_s, gbk::decode(example));
    }
    switch (there->type) {
    case dbf::Type::Text:
        return u"要恢复的资料中该项目只有%1个字节宽，超出的部分不能保留"_s.arg(there->width);
    case dbf::Type::Date: return u"要恢复的资料中该项目是日期项目，这些内容不能保留"_s;
    default: return u"要恢复的资料中该项目是另一种项目，这些内容不能保留"_s;
    }
}

/// What keeping the register and the archive in step with the restored items loses: a line for each of them
/// that cannot be read, then one for each item whose values do not all come through whole, because the
/// restored items lack it, have it of another kind, or have it narrower.
class Losses {
public:
    void add(const Kept& companion, const dbf::Table& inStep)
    {
        const QString title = titleOf(companion.id);
        if (!companion.table) {
            unreadable_.append(u"现有的%1无法读出，恢复后将是空的"_s.arg(title));
            return;
        }
        const dbf::Table& table = *companion.table;
        for (int column = 0; column < table.columnCount(); ++column) {
            const std::optional<int> there = inStep.findColumn(table.column(column).name);
            qint64 lost = 0;
            BytesView example;
            for (int row = 0; row < table.rowCount(); ++row) {
                const BytesView value = trimmed(table.bytes(row, column));
                const BytesView comes = there ? trimmed(inStep.bytes(row, *there)) : BytesView();
                if (!value.empty() && (!there || comes != value)) {
                    if (lost++ == 0)
                        example = comes;
                }
            }
            if (lost == 0)
                continue;
            const QString& name = table.column(column).name;
            auto item = std::ranges::find(items_, name, &Item::name);
            if (item == items_.end()) {
                item = items_.insert(items_.end(), {name,
                                                    fateOf(table.column(column),
                                                           there ? &inStep.column(*there) : nullptr, example),
                                                    {}});
            }
            item->counts.append(u"%1中%2项"_s.arg(title, QString::number(lost)));
        }
    }

    QStringList lines() const
    {
        QStringList lines = unreadable_;
        for (const Item& item : items_)
            lines.append(u"【%1】项目：%2（%3）"_s.arg(item.name, item.counts.join(u'、'), item.reason));
        return lines;
    }

private:
    struct Item {
        QString name;
        QString reason;
        QStringList counts; ///< "员工调岗记录中3项"
    };

    QStringList unreadable_;
    std::vector<Item> items_;
};

/// The files of the tables that the backup has no part of. A table never pairs with another's memo file.
/// What is kept is written anew.
Files filesThatStay(const store::Store& store, const Files& backup, const std::vector<Kept>& kept)
{
    Files present = Journal::committedFiles(store.path(store::dataFolder));
    Files staying;
    for (const store::TableId* id : dataTables) {
        if (holdsPartOf(backup, *id) || std::ranges::any_of(kept, [&](const Kept& k) { return &k.id == id; }))
            continue;
        for (const QString& file : {id->tableFile(), id->memoFile(), id->indexFile()})
            staying.insert(present.extract(keyOf(file)));
    }
    return staying;
}

/// A folder, a pipe, a device or a dangling link where a table or its memo file belongs is damage, not
/// absence.
void requireFilesAtTableNames(const QString& folder, const Files& backup)
{
    for (const store::TableId* id : dataTables) {
        for (const QString& file : {id->tableFile(), id->memoFile()}) {
            const QString path = resolvePath(folder, QFileInfo(file).fileName());
            if (const QFileInfo entry(path);
                !backup.contains(keyOf(file)) && (entry.exists() || entry.isSymLink()))
                readFile(path);
        }
    }
}

/// The rehearsal's files. Nothing there needs to outlast a power cut, and all else goes to the disk as the
/// program's other files do.
class RehearsalFiles : public FileSystem {
public:
    explicit RehearsalFiles(FileSystem& disk) : disk_(disk) {}

    void write(const QString& path, std::span<const BytesView> pieces) override { disk_.write(path, pieces); }
    void rewrite(const QString& path, std::span<const BytesView> pieces) override
    {
        disk_.rewrite(path, pieces);
    }
    void patch(const QString& path, qint64 offset, BytesView bytes) override
    {
        disk_.patch(path, offset, bytes);
    }
    void rename(const QString& from, const QString& to) override { disk_.rename(from, to); }
    void remove(const QString& path) override { disk_.remove(path); }
    void removeFolder(const QString& path) override { disk_.removeFolder(path); }
    void makeFolder(const QString& path) override { disk_.makeFolder(path); }
    void sync(const QString&) override {}
    void syncFolder(const QString&) override {}

private:
    FileSystem& disk_;
};

/// A program folder of its own, in which the restore is tried out. Start-up itself judges and upgrades the
/// files there, so that what reaches the real data folder is known to work.
///
/// It lies inside the program folder, where the clerk expects all data to be, under a staged name: should
/// the program end before the restore does, the journal's recovery removes it at the next start.
class Rehearsal {
public:
    explicit Rehearsal(const store::Store& store)
        : clock_(store.clock()), root_(store.root() + u"/.restore"_s + stagedSuffix.toString()),
          ownDataFolder_(store.path(store::dataFolder)), files_(store.files())
    {
        onBehalfOf(store.root(), [&] {
            files_.removeFolder(root_);
            files_.makeFolder(root_);
            files_.makeFolder(dataFolder());
        });
    }
    Q_DISABLE_COPY_MOVE(Rehearsal)

    ~Rehearsal()
    {
        try {
            // Only scratch goes, which the next start would remove as well.
            FileSystem().removeFolder(root_);
        } catch (...) {
        }
    }

    QString dataFolder() const { return root_ + u'/' + store::dataFolder; }

    /// A file of the data folder that stays as it is.
    void keep(const CommittedFile& file) { write(file.name, readFile(file.path)); }

    /// A file of the backup. Of a table only what every reader takes of it comes along, and no deleted row.
    void bring(const CommittedFile& file)
    {
        dbf::FileImage image{file.path, readFile(file.path)};
        if (std::ranges::any_of(dataTables,
                                [&](const auto* id) { return keyOf(id->tableFile()) == keyOf(file.name); })) {
            try {
                image.bytes = dbf::asEveryReaderReads(image);
            } catch (const DamagedFile&) {
                // The check at start-up names what is wrong with it, and what the clerk can do.
            }
        }
        write(file.name, image.bytes);
    }

    /// Returns what keeping `kept` loses, a line each.
    QStringList start(const Files& backup, const std::vector<Kept>& kept)
    {
        // Start-up would pass over the tables that it can make again.
        for (const store::TableId* id : dataTables) {
            if (const auto found = backup.find(keyOf(id->tableFile())); found != backup.end())
                check(*id, found->second.name, [&] { store::readStoredTable(root_, *id); });
        }
        store::Store store(root_, files_, clock_);
        if (!kept.empty()) {
            // Start-up makes them anew, with the items restored, and then they are filled.
            store::Transaction unlisting(store);
            for (const Kept& companion : kept)
                unlisting.drop(companion.id);
            unlisting.commit();
        }
        try {
            store::prepareDataFolder(store);
        } catch (const Failure&) {
            throw WriteError(dataFolder(), u"整理要恢复的资料时出错"_s);
        }

        // What comes from outside is stored as it was read, so it must be what every reader reads.
        for (const store::TableId* id : dataTables) {
            const auto found = backup.find(keyOf(id->tableFile()));
            const bool isKept = std::ranges::any_of(kept, [&](const Kept& k) { return &k.id == id; });
            if (found != backup.end() && !isKept && store.has(*id)) {
                check(*id, found->second.name,
                      [&] { store::requireReadableValues(store.table(*id), *id, dataFolder()); });
            }
        }

        Losses losses;
        store::Transaction transaction(store);
        for (const Kept& companion : kept) {
            const dbf::Table inStep = store::companionInStep(
                companion.id, companion.table.value_or(dbf::Table()), store.employees());
            losses.add(companion, inStep);
            transaction.put(companion.id, inStep);
        }
        transaction.commit();
        return losses.lines();
    }

    /// The refusal with each file named where it really lies. What could not be written would have
    /// been written into the data folder.
    Refusal retold(const Refusal& refusal, const Files& staying, const QString& backupFolder) const
    {
        const auto native = QDir::toNativeSeparators;
        QString text = refusal.notice().text;
        if (dynamic_cast<const WriteError*>(&refusal))
            return Refusal(text.replace(native(dataFolder()), native(ownDataFolder_)));
        for (const auto& [key, file] : staying)
            text.replace(native(dataFolder() + u'/' + file.name), native(file.path));
        return Refusal(text.replace(native(dataFolder()), native(backupFolder)));
    }

private:
    void write(const QString& name, const Bytes& content)
    {
        const BytesView whole = content;
        onBehalfOf(ownDataFolder_ + u'/' + nameForCopy(name), [&] {
            files_.write(dataFolder() + u'/' + nameForCopy(name), {&whole, 1});
        });
    }

    /// Runs `read`, and tells of a table that can be made again that the clerk need only move it away.
    static void check(const store::TableId& id, const QString& fileName, const std::function<void()>& read)
    {
        try {
            read();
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
    QString root_;
    QString ownDataFolder_;
    RehearsalFiles files_;
};

} // namespace

std::optional<QStringList> restoreData(store::Store& store, const QString& folder, const Progress& progress,
                                       const LossQuestion& mayLose)
{
    requireOutside(store, folder);
    requireNamesOfFiles(folder);
    const Files backup = Journal::committedFiles(folder);
    if (!backup.contains(keyOf(tables::qirnxszk.tableFile())))
        throw Refusal(u"该文件夹没有您要恢复的文件！"_s, Title::Gentle, Icon::Information);
    requireFilesAtTableNames(folder, backup);

    store.recover();
    const std::vector<Kept> kept = companionsToKeep(store, folder, backup);
    const Files staying = filesThatStay(store, backup, kept);
    Rehearsal rehearsal(store);
    for (const auto& [key, file] : staying)
        rehearsal.keep(file);
    for (qint64 done = 0; const auto& [key, file] : backup) {
        rehearsal.bring(file);
        progress(++done, 2 * std::ssize(backup));
    }
    const QStringList before = filesIn(rehearsal.dataFolder());
    QStringList losses;
    try {
        losses = rehearsal.start(backup, kept);
    } catch (const Refusal& refusal) {
        throw rehearsal.retold(refusal, staying, folder);
    }
    if (!losses.isEmpty()) {
        const QString loss = u"恢复以后，以下内容将不能完整保留：\n"_s + listedLosses(losses);
        if (!mayLose)
            throw Refusal(loss);
        if (!mayLose(loss))
            return std::nullopt;
    }

    // The last word on a file holds, so only what the upgrades have removed is removed.
    store::Transaction transaction(store);
    for (const QString& name : before)
        transaction.removeFile(store::dataFolder + u'/' + name);
    for (const Kept& companion : kept) {
        for (const QString& file :
             {companion.id.tableFile(), companion.id.memoFile(), companion.id.indexFile()})
            transaction.removeFile(file);
    }
    for (const QString& name : filesIn(rehearsal.dataFolder()))
        transaction.copyFile(store::dataFolder + u'/' + name, rehearsal.dataFolder() + u'/' + name);
    transaction.invalidateScreens();
    transaction.commit(Progress([&](qint64 done, qint64 total) { progress(total + done, 2 * total); }));
    return losses;
}

QString listedLosses(const QStringList& lines)
{
    return listedLines(lines, 8).join(u'\n');
}

} // namespace tolvenar::exchange
