// Big-endian, unlike the table. The header has the next free block at 0 and the block size at 6.
// An entry starts on a block with its type and its length, four bytes each.

#include "dbf/memo_file.h"

#include "core/errors.h"

#include <QtEndian>

#include <algorithm>
#include <utility>

namespace tolvenar::dbf {
namespace {

constexpr size_t entryHeaderSize = 8;
constexpr quint32 textEntry = 1;
constexpr size_t largestFile = size_t(2) << 30;

// The length of the text alone, without header or padding. The caller makes sure that the eight
// header bytes are there.
size_t lengthOf(BytesView entry)
{
    return qFromBigEndian<quint32>(entry.data() + 4);
}

} // namespace

std::optional<MemoFile> MemoFile::fromImage(Bytes image)
{
    // Also guards the read of the block size at offset 6.
    if (image.size() < headerSize)
        return std::nullopt;
    MemoFile file;
    file.blockSize_ = qFromBigEndian<quint16>(image.data() + 6);
    if (file.blockSize_ == 0)
        return std::nullopt;

    // The file's length decides where the next entry goes: a wrong header must not get one overwritten.
    file.nextBlock_ = quint32((image.size() + file.blockSize_ - 1) / file.blockSize_);
    // Taken now, since the image is moved away on the next line.
    const size_t end = image.size();
    file.segments_.push_back({0, std::make_shared<Bytes>(std::move(image))});
    // Fills the last block with zeros: an image of 1000 bytes in blocks of 64 takes 16 blocks, so
    // 24 bytes are added and the next entry starts at 1024.
    if (end < file.size())
        file.segments_.push_back({end, std::make_shared<Bytes>(file.size() - end, '\0')});
    return file;
}

BytesView MemoFile::from(quint32 block) const
{
    const size_t offset = size_t(block) * blockSize_;
    // Blocks inside the header or past the end give an empty view.
    if (offset < headerSize || block >= nextBlock_)
        return {};
    // Segments are ordered by offset, so the one before the first that starts later contains the
    // block. The view runs to the end of that segment, not of the entry.
    const Segment& segment = *std::prev(std::ranges::upper_bound(segments_, offset, {}, &Segment::offset));
    return BytesView(*segment.bytes).substr(offset - segment.offset);
}

bool MemoFile::holds(quint32 block) const
{
    const BytesView entry = from(block);
    // The size is tested first, so the subtraction cannot wrap, and the stored length is then held
    // against what is really there.
    return entry.size() >= entryHeaderSize && lengthOf(entry) <= entry.size() - entryHeaderSize;
}

BytesView MemoFile::text(quint32 block) const
{
    if (block == 0)
        return {};
    // Relies on holds() being true for this block; the header is read here without another check.
    const BytesView entry = from(block);
    return entry.substr(entryHeaderSize, lengthOf(entry));
}

size_t MemoFile::entrySize(size_t textSize) const
{
    // Rounds header and text up to whole blocks: 100 bytes in blocks of 64 need 108 and take 128.
    // Empty text takes no space and is block 0.
    return textSize == 0 ? 0 : (entryHeaderSize + textSize + blockSize_ - 1) / blockSize_ * blockSize_;
}

quint32 MemoFile::append(BytesView text)
{
    if (text.empty())
        return 0;
    const size_t needed = entrySize(text.size());
    if (size() + needed > largestFile)
        throw Refusal(u"对不起，多栏资料的总量超出了数据库的容量！"_s);

    // A segment never reallocates, since views of its entries may be out; a shared one never grows.
    const Bytes* last = !segments_.empty() && segments_.back().bytes.use_count() == 1
                            ? segments_.back().bytes.get()
                            : nullptr;
    if (!last || last->size() + needed > last->capacity()) {
        // Doubles the room of the last segment up to 1 MiB, but gives a larger entry what it
        // needs. After a shared segment there is nothing to double, so the new one fits just this
        // entry.
        const size_t room = std::max(needed, last ? std::min<size_t>(2 * last->capacity(), 1 << 20) : 0);
        segments_.push_back({size(), std::make_shared<Bytes>()});
        segments_.back().bytes->reserve(room);
    }

    char header[entryHeaderSize];
    qToBigEndian(textEntry, header);
    qToBigEndian(quint32(text.size()), header + 4);
    segments_.back()
        .bytes->append(header, entryHeaderSize)
        .append(text)
        .append(needed - entryHeaderSize - text.size(), '\0');
    // Returns the block where the entry starts while moving the end on: 128 bytes in blocks of 64,
    // added at block 16, return 16 and leave 18.
    return std::exchange(nextBlock_, nextBlock_ + quint32(needed / blockSize_));
}

Bytes MemoFile::header() const
{
    Bytes header(headerSize, '\0');
    qToBigEndian(nextBlock_, header.data());
    qToBigEndian(blockSize_, header.data() + 6);
    return header;
}

std::vector<BytesView> MemoFile::pieces() const
{
    std::vector<BytesView> pieces;
    // Leaves out the header bytes of the image, which go stale as entries are added. header()
    // followed by these pieces makes up the file.
    for (const Segment& segment : segments_)
        pieces.push_back(BytesView(*segment.bytes).substr(segment.offset == 0 ? headerSize : 0));
    return pieces;
}

std::optional<Bytes> MemoFile::appendedSince(const MemoFile& earlier) const
{
    // Compares the segments by pointer, not by content. That is enough because append() does not
    // grow a segment that two files share, so the same pointer means the same bytes.
    const auto [unmatched, added] =
        std::ranges::mismatch(earlier.segments_, segments_, {}, &Segment::bytes, &Segment::bytes);
    // Nothing when this file does not continue the earlier one. An unchanged file gives empty
    // bytes instead.
    if (unmatched != earlier.segments_.end() || blockSize_ != earlier.blockSize_ ||
        (added != segments_.end() && added->offset != earlier.size()))
        return std::nullopt;
    Bytes appended;
    for (auto segment = added; segment != segments_.end(); ++segment)
        appended += *segment->bytes;
    return appended;
}

} // namespace tolvenar::dbf
