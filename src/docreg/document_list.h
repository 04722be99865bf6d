#pragma once

#include "dbf/table.h"
#include "docreg/kinds.h"

namespace tolvenar::docreg {

/// Names a document of a live register or of a year archive.
struct Entry {
    Kind kind;
    store::TableId table;
    Bytes key; ///< trimmed, as stored
};

/// Rows of several snapshots, one run after another. Nothing is decoded until it is asked for.
class DocumentList {
public:
    void append(Kind kind, store::TableId id, dbf::Table table, dbf::Rows rows);

    int size() const { return size_; }
    QString title(int position) const;
    Entry entry(int position) const;

private:
    struct Run {
        Kind kind;
        store::TableId id;
        dbf::Table table;
        dbf::Rows rows;
    };

    /// The run that holds a position, and the row of its table.
    std::pair<const Run&, int> locate(int position) const;

    std::vector<Run> runs_;
    int size_ = 0;
};

} // namespace tolvenar::docreg
