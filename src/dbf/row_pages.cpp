/*
 * Keeps rows in pages of 128 that copies of the object share until one is written to. Writes go
 * through writableRow(), which first replaces a page that has another owner by a private copy.
 * changedSince() relies on this: a page that is still shared cannot have changed, so only the
 * others are compared row by row.
 */
#include "dbf/row_pages.h"

#include <cstring>

namespace tolvenar::dbf {

RowPages::RowPages(size_t rowSize, const std::shared_ptr<Bytes>& image, size_t firstRowOffset, int count)
    : rowSize_(rowSize)
{
    // A page must have room for all its rows, so the last, partial one is copied.
    const size_t wholePages = count / rowsPerPage;
    // Each page pointer shares ownership of the whole image. Of 300 rows, 256 stay in place as two
    // pages and append() copies the other 44.
    char* const first = image->data() + firstRowOffset;
    for (size_t page = 0; page < wholePages; ++page)
        pages_.emplace_back(image, first + page * rowsPerPage * rowSize);
    count_ = int(wholePages * rowsPerPage);
    while (count_ < count)
        append({first + count_ * rowSize, rowSize});
}

char* RowPages::writableRow(int index)
{
    Q_ASSERT(index >= 0 && index < count_);
    const size_t number = index / rowsPerPage;
    std::shared_ptr<char[]>& page = pages_[number];
    if (page.use_count() > 1) {
        std::shared_ptr<char[]> own(new char[rowsPerPage * rowSize_]);
        std::memcpy(own.get(), page.get(), rowsIn(number) * rowSize_);
        page = std::move(own);
    }
    return page.get() + index % rowsPerPage * rowSize_;
}

void RowPages::append(BytesView row)
{
    Q_ASSERT(row.size() == rowSize_);
    if (count_ % rowsPerPage == 0)
        pages_.emplace_back(new char[rowsPerPage * rowSize_]);
    // The count goes up first, because writableRow() accepts only rows below it.
    std::memcpy(writableRow(count_++), row.data(), rowSize_);
}

std::vector<BytesView> RowPages::pieces() const
{
    std::vector<BytesView> pieces;
    for (size_t page = 0; page < pages_.size(); ++page)
        pieces.emplace_back(pages_[page].get(), rowsIn(page) * rowSize_);
    return pieces;
}

std::vector<int> RowPages::changedSince(const RowPages& earlier) const
{
    std::vector<int> changed;
    for (size_t page = 0; page < pages_.size(); ++page) {
        // Appending to a shared page replaces it too, so equal pointers also mean equally many
        // rows.
        if (page < earlier.pages_.size() && pages_[page] == earlier.pages_[page])
            continue;
        for (size_t i = 0; i < rowsIn(page); ++i) {
            const int index = int(page * rowsPerPage + i);
            if (index >= earlier.count_ || row(index) != earlier.row(index))
                changed.push_back(index);
        }
    }
    return changed;
}

} // namespace tolvenar::dbf
