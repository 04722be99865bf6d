#include "core/journal.h"

#include "core/errors.h"
#include "core/paths.h"

#include <QDir>

#include <algorithm>
#include <set>

namespace tolvenar {
namespace {

using Action = JournalEntry::Action;

const QString journalName = u"tolvenar.journal"_s;

QString folderOf(const QString& path)
{
    return path.left(path.lastIndexOf(u'/'));
}

QString stagedPath(const QString& target, qint64 number)
{
    return u"%1/.%2%3"_s.arg(folderOf(target), QString::number(number), stagedSuffix);
}

/// Whether the journal was written at the commit point, or names only the folders that its step makes.
bool isCommitted(const std::vector<JournalEntry>& entries)
{
    return std::ranges::any_of(entries,
                               [](const JournalEntry& entry) { return entry.action != Action::MadeFolder; });
}

} // namespace

Journal::Journal(FileSystem& files, QString root)
    : files_(files), root_(std::move(root)), path_(root_ + u'/' + journalName)
{
}

void Journal::commit(const FileChanges& changes, const Progress& progress,
                     const std::vector<QString>& newFolders)
{
    recover();
    if (changes.empty())
        return;

    // Recovery learns from the journal which folders to take away, so they are named before they are made.
    // From then on the journal is replaced whole, never rewritten in place, so that it never stops naming
    // them.
    std::vector<JournalEntry> made;
    for (const QString& folder : newFolders) {
        const QString relative = folder.mid(root_.size() + 1);
        if (folderOf(folder) != root_ || !staysInside(relative))
            throw Failure(u"a change would make a folder that does not lie in the program folder: "_s +
                          folder);
        made.push_back({Action::MadeFolder, relative});
    }
    const Bytes begun = made.empty() ? Bytes() : encodeJournal(made);
    const bool byRename = !made.empty();

    const auto recoverOrFail = [this](const auto& prepare) {
        try {
            settled_ = false;
            prepare();
            recover();
        } catch (const Refusal& cause) {
            throw Failure(u"a change was left for recovery: "_s + cause.notice().text);
        }
    };

    // The journal is ours to know of: where it cannot be written, the clerk is told of a file being saved.
    const auto written = std::ranges::find_if(changes, [](const auto& change) {
        return !std::holds_alternative<file_change::Remove>(change.second);
    });
    const QString saved = (written != changes.end() ? written : changes.begin())->first;
    std::vector<JournalEntry> entries;
    bool recording = false;
    try {
        onBehalfOf(saved, [&] {
            const BytesView content = begun;
            files_.write(path_, {&content, 1});
            if (byRename)
                files_.sync(path_);
            files_.syncFolder(root_);
        });
        for (const QString& folder : newFolders)
            files_.makeFolder(folder);
        if (byRename)
            files_.syncFolder(root_);
        entries = stage(changes, progress);
        recording = true;
        onBehalfOf(saved, [&] { record(encodeJournal(entries), byRename); });
    } catch (...) {
        // A journal whose sync failed may be whole all the same, so it is put back as it was before the
        // commit point before its files go.
        recoverOrFail([&] {
            if (recording)
                record(begun, byRename);
        });
        throw;
    }

    try {
        apply(entries);
        files_.remove(path_);
    } catch (const WriteError&) {
        recoverOrFail([] {});
    }
}

void Journal::recover()
{
    if (settled_)
        return;
    if (const QFileInfo journal(path_); journal.exists() || journal.isSymLink()) {
        // We never write a journal through a link, so whatever one leads to is none of ours.
        const auto entries = journal.isSymLink() ? std::nullopt : decodeJournal(readFile(path_));
        if (entries && isCommitted(*entries)) {
            // After a crash of the program alone, a whole journal need not be on the disk yet.
            files_.sync(path_);
            apply(*entries);
        } else {
            removeStagedFiles();
            if (entries)
                removeMadeFolders(*entries);
        }
        files_.remove(path_);
    }
    removeStagedFolders();
    settled_ = true;
}

std::map<QString, CommittedFile> Journal::committedFiles(const QString& folder)
{
    requireReadableFolder(folder);
    const QDir root(folder);
    std::map<QString, CommittedFile> files;
    for (const QString& name : filesIn(folder))
        files[name.toUpper()] = {name, root.filePath(name)};

    const auto journal = files.extract(journalName.toUpper());
    const auto entries = journal ? decodeJournal(readFile(journal.mapped().path)) : std::nullopt;
    for (const JournalEntry& entry : entries.value_or(std::vector<JournalEntry>())) {
        const QString staged = stagedPath(root.filePath(entry.path), entry.number);
        if (entry.action == Action::Replace && !entry.path.contains(u'/') && QFileInfo::exists(staged))
            files[entry.path.toUpper()] = {entry.path, staged};
    }
    return files;
}

std::vector<JournalEntry> Journal::stage(const FileChanges& changes, const Progress& progress)
{
    std::vector<JournalEntry> entries;
    std::set<QString> folders;
    qint64 number = 0;
    for (const auto& [path, change] : changes) {
        progress(number++, std::ssize(changes));
        const QString relative = path.mid(root_.size() + 1);
        if (!path.startsWith(root_ + u'/') || !staysInside(relative))
            throw Failure(u"a change names a path outside the program folder: "_s + path);

        if (const auto* patch = std::get_if<file_change::Patch>(&change)) {
            for (const auto& [offset, bytes] : patch->runs)
                entries.push_back({Action::Patch, relative, offset, bytes});
            continue;
        }
        // What would fail after the commit point must be refused before it.
        requireReplaceable(path);
        if (std::holds_alternative<file_change::Remove>(change)) {
            entries.push_back({Action::Remove, relative});
            continue;
        }

        Bytes copied;
        std::vector<BytesView> pieces;
        if (const auto* write = std::get_if<file_change::Write>(&change)) {
            pieces.emplace_back(write->head);
            pieces.insert(pieces.end(), write->rest.begin(), write->rest.end());
        } else {
            copied = readFile(std::get<file_change::Copy>(change).source);
            pieces.emplace_back(copied);
        }
        folders.insert(folderOf(path));
        onBehalfOf(path, [&] {
            files_.write(stagedPath(path, number), pieces);
            files_.sync(stagedPath(path, number));
        });
        entries.push_back({Action::Replace, relative, number});
    }
    for (const QString& folder : folders)
        files_.syncFolder(folder);
    progress(number, number);
    return entries;
}

void Journal::record(BytesView content, bool byRename)
{
    if (!byRename) {
        // In place: the journal's name was made durable before anything was staged.
        files_.rewrite(path_, {&content, 1});
        files_.sync(path_);
        return;
    }
    const QString staged = u"%1/.journal%2"_s.arg(root_, stagedSuffix);
    files_.write(staged, {&content, 1});
    files_.sync(staged);
    files_.rename(staged, path_);
    files_.syncFolder(root_);
}

void Journal::apply(const std::vector<JournalEntry>& entries)
{
    std::set<QString> patched;
    std::set<QString> folders;
    for (const JournalEntry& entry : entries) {
        const QString path = root_ + u'/' + entry.path;
        switch (entry.action) {
        case Action::Replace:
            if (const QString staged = stagedPath(path, entry.number); QFileInfo::exists(staged))
                files_.rename(staged, path);
            folders.insert(folderOf(path));
            break;
        case Action::Patch:
            files_.patch(path, entry.number, entry.bytes);
            patched.insert(path);
            break;
        case Action::Remove:
            files_.remove(path);
            folders.insert(folderOf(path));
            break;
        case Action::MadeFolder: break;
        }
    }
    for (const QString& path : patched)
        files_.sync(path);
    for (const QString& folder : folders) {
        if (QFileInfo::exists(folder))
            files_.syncFolder(folder);
    }
}

void Journal::removeMadeFolders(const std::vector<JournalEntry>& entries)
{
    for (const JournalEntry& entry : entries) {
        const QString folder = root_ + u'/' + entry.path;
        // Only a real folder that is empty again, and so holds nothing that the clerk may have put there.
        if (const QFileInfo made(folder);
            entry.action != Action::MadeFolder || !made.isDir() || made.isSymLink() ||
            !QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            continue;
        files_.remove(folder);
        files_.syncFolder(root_);
    }
}

void Journal::removeStagedFolders()
{
    const QStringList staged = QDir(root_).entryList({u'*' + stagedSuffix.toString()},
                                                     QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : staged)
        files_.removeFolder(root_ + u'/' + name);
    if (!staged.isEmpty())
        files_.syncFolder(root_);
}

void Journal::removeStagedFiles()
{
    QStringList folders{root_};
    for (const QString& name : foldersIn(root_))
        folders.append(root_ + u'/' + name);
    for (const QString& folder : std::as_const(folders)) {
        const QStringList strays =
            QDir(folder).entryList({u'*' + stagedSuffix.toString()}, QDir::Files | QDir::Hidden);
        for (const QString& name : strays)
            files_.remove(folder + u'/' + name);
        if (!strays.isEmpty())
            files_.syncFolder(folder);
    }
}

} // namespace tolvenar
