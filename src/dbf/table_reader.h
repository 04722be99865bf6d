#pragma once

#include "dbf/table.h"

#include <functional>

namespace tolvenar::dbf {

struct StoredTable {
    Table table; ///< under the short names of its header, without deleted rows
    std::vector<Bytes> shortNames;
    bool belongsToContainer = false;
    /// The files are laid out exactly as we would write them, so single rows can be patched.
    bool patchable = false;
};

/// A file's content, with its path for messages.
struct FileImage {
    QString path;
    Bytes bytes;
};

/// Checks everything that a later access relies on, and throws DamagedFile with the path of the file
/// at fault. `memoFile` is called only for a table with memo columns.
StoredTable readTable(FileImage file, const std::function<FileImage()>& memoFile);

/// The file as every reader takes it: the header, the live rows of those that it counts, then the end mark.
/// What lies after the counted rows, such as a row that a writer left half-written, belongs to no table,
/// though another reader may take it for one more row. A text padded with NULs is padded with blanks, and a
/// date of blanks and zeros is blank. Throws like readTable() where the header or a row's mark is damaged.
Bytes asEveryReaderReads(const FileImage& file);

} // namespace tolvenar::dbf
