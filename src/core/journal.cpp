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

} // namespace

Journal::Journal(FileSystem& files, QString root)
    : files_(files), root_(std::move(root)), path_(root_ + u'/' + journalName)
{
}

void Journal::commit(const FileChanges& changes, const Progress& progress)
{
    recover();
    if (changes.empty())
        return;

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
            files_.write(path_, {});
            files_.syncFolder(root_);
        });
        entries = stage(changes, progress);
        recording = true;
        onBehalfOf(saved, [&] { record(encodeJournal(entries)); });
    } catch (...) {
        // A journal whose sync failed may be whole all the same, so it is emptied before its files go.
        recoverOrFail([&] {
            if (recording)
                record({});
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
        if (const auto entries = journal.isSymLink() ? std::nullopt : decodeJournal(readFile(path_))) {
            // After a crash of the program alone, a whole journal need not be on the disk yet.
            files_.sync(path_);
            apply(*entries);
        } else {
            removeStagedFiles();
        }
        files_.remove(path_);
    }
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

void Journal::record(BytesView content)
{
    // In place: the journal's name was made durable before anything was staged.
    files_.rewrite(path_, {&content, 1});
    files_.sync(path_);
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
        }
    }
    for (const QString& path : patched)
        files_.sync(path);
    for (const QString& folder : folders) {
        if (QFileInfo::exists(folder))
            files_.syncFolder(folder);
    }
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
