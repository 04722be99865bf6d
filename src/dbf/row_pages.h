#pragma once

#include "core/text.h"

#include <memory>
#include <vector>

namespace tolvenar::dbf {

/// Rows of one length, as stored. Copies share their pages until one of them is written to, so a
/// snapshot of a large table costs next to nothing and a change copies a single page.
class RowPages {
public:
    explicit RowPages(size_t rowSize = 1) : rowSize_(rowSize) {}
    /// Uses the rows where they lie in a file's image.
    RowPages(size_t rowSize, const std::shared_ptr<Bytes>& image, size_t firstRowOffset, int count);

    int count() const { return count_; }
    size_t rowSize() const { return rowSize_; }

    BytesView row(int index) const
    {
        Q_ASSERT(index >= 0 && index < count_);
        return {pages_[size_t(index) / rowsPerPage].get() + size_t(index) % rowsPerPage * rowSize_, rowSize_};
    }
    char* writableRow(int index);
    void append(BytesView row);

    /// All rows in order, in a few large pieces.
    std::vector<BytesView> pieces() const;
    /// The rows that differ from those of `earlier`, new ones included.
    std::vector<int> changedSince(const RowPages& earlier) const;

private:
    static constexpr size_t rowsPerPage = 128;

    size_t rowsIn(size_t page) const { return std::min(rowsPerPage, count_ - page * rowsPerPage); }

    size_t rowSize_;
    int count_ = 0;
    std::vector<std::shared_ptr<char[]>> pages_;
};

} // namespace tolvenar::dbf
