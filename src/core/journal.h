#pragma once

#include "core/file_system.h"
#include "core/journal_format.h"
#include "core/progress.h"

#include <map>
#include <variant>

namespace tolvenar {

/// What is to become of one file.
namespace file_change {
struct Write {
    Bytes head;
    std::vector<BytesView> rest; ///< follows `head`; must stay valid until the commit returns
};
struct Copy {
    QString source;
};
struct Patch {
    std::vector<std::pair<qint64, Bytes>> runs; ///< offset and bytes
};
struct Remove {};
} // namespace file_change

/// Changes by absolute path. Each file has one fate, which is what makes a replay harmless.
using FileChanges =
    std::map<QString,
             std::variant<file_change::Write, file_change::Copy, file_change::Patch, file_change::Remove>>;

struct CommittedFile {
    QString name;
    QString path; ///< where its content lies
};

/// Changes any number of files in a folder and its subfolders: all of them or none, whenever the
/// power fails.
///
///  1. An empty journal file is made durable. It tells recovery to look for staged files. Where the change
///     needs new folders, the journal names them instead, and only then are they made.
///  2. New files are written beside their targets and synced.
///  3. The list of renames, patches and removals goes into the journal with a checksum, and is synced.
///     This is the commit point.
///  4. The list is carried out and synced, and the journal is removed.
///
/// Recovery carries out a whole journal again, and drops a torn one with its staged files and the empty
/// folders that it names. It also removes any folder directly in the journal's folder whose name is staged:
/// such a folder is a step's scratch, of no use once that step has ended.
class Journal {
public:
    Journal(FileSystem& files, QString root);

    /// The folders of the files must be there, but for `newFolders`, which lie directly in the journal's
    /// folder and which nothing stands at: whoever asks for the change decides which folders may be made.
    /// They are made in step with the journal, so that an interrupted change leaves none of them behind.
    /// Throws a Refusal when nothing has changed, and a Failure when the outcome is left to recovery.
    void commit(const FileChanges& changes, const Progress& progress = {},
                const std::vector<QString>& newFolders = {});

    /// Settles what an earlier run or a failed commit left behind. Until that has succeeded, the
    /// folder must not be read. Costs nothing when there is nothing to settle.
    void recover();

    /// The files that lie directly in a folder that may only be read, as recovery would leave them after
    /// a change that replaced files. They are found by their names in upper case.
    static std::map<QString, CommittedFile> committedFiles(const QString& folder);

private:
    std::vector<JournalEntry> stage(const FileChanges& changes, const Progress& progress);
    void record(BytesView content, bool byRename);
    void apply(const std::vector<JournalEntry>& entries);
    void removeStagedFiles();
    void removeMadeFolders(const std::vector<JournalEntry>& entries);
    void removeStagedFolders();

    FileSystem& files_;
    QString root_;
    QString path_;
    bool settled_ = false;
};

} // namespace tolvenar
