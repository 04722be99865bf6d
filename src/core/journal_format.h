#pragma once

#include "core/text.h"

#include <optional>
#include <vector>

namespace tolvenar {

/// One action of a committed change. Doing it twice is the same as doing it once.
struct JournalEntry {
    enum class Action : char {
        Replace = 'R', ///< rename the file staged under `number` to `path`
        Patch = 'P',   ///< write `bytes` into `path` at offset `number`
        Remove = 'X',
        /// A folder that the step makes. A journal that holds nothing else was written before the commit
        /// point, and tells recovery which folders to take away.
        MadeFolder = 'F',
    };

    Action action;
    QString path; ///< relative to the journal's folder
    qint64 number = 0;
    Bytes bytes;
};

Bytes encodeJournal(const std::vector<JournalEntry>& entries);

/// Nothing when the journal is torn or names a path outside its folder.
std::optional<std::vector<JournalEntry>> decodeJournal(BytesView journal);

/// Whether a relative path stays under the folder it starts from.
bool staysInside(const QString& relativePath);

} // namespace tolvenar
