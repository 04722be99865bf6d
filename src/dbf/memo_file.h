#pragma once

#include "core/text.h"

#include <memory>
#include <optional>
#include <vector>

namespace tolvenar::dbf {

/// The blocks of a memo file. Entries are only ever appended, so copies share all they have in common
/// and the text of an entry never moves.
class MemoFile {
public:
    MemoFile() = default;
    /// Nothing when the header is impossible.
    static std::optional<MemoFile> fromImage(Bytes image);

    /// Whether a whole entry starts at `block`.
    bool holds(quint32 block) const;
    /// Block 0 stands for the empty text.
    BytesView text(quint32 block) const;
    quint32 append(BytesView text);

    /// The size of the file, and the part of it that an entry of `textSize` bytes takes.
    size_t size() const { return size_t(nextBlock_) * blockSize_; }
    size_t entrySize(size_t textSize) const;

    /// The file is header() followed by pieces().
    Bytes header() const;
    std::vector<BytesView> pieces() const;
    /// What was appended since `earlier`, or nothing when this is not a later state of that file.
    std::optional<Bytes> appendedSince(const MemoFile& earlier) const;

    static constexpr size_t headerSize = 512;

private:
    struct Segment {
        size_t offset; ///< in the file
        std::shared_ptr<Bytes> bytes;
    };

    BytesView from(quint32 block) const;

    quint16 blockSize_ = 64;
    quint32 nextBlock_ = 8;
    std::vector<Segment> segments_;
};

} // namespace tolvenar::dbf
