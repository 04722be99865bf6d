#pragma once

#include "core/text.h"

#include <optional>
#include <vector>

namespace tolvenar::store {

enum class Paper : char { A4 = 'A', B5 = 'B' };
enum class PhotoSize : char { Default = 'M', TwoInch = '2', OneInch = '1' };

/// One of the 24 designs of the per-record sheet, written like "A284M".
struct LayoutCode {
    Paper paper;
    int singleLineBoxes;
    int memoBoxes;
    PhotoSize photo;

    /// The twelve of a paper, its default first.
    static std::vector<LayoutCode> offeredFor(Paper paper);
    static LayoutCode defaultFor(Paper paper) { return offeredFor(paper).front(); }
    static std::optional<LayoutCode> parse(const QString& text);

    QString text() const;
    /// "28个单栏、4个多栏"
    QString boxesText() const;

    bool operator==(const LayoutCode&) const = default;
};

} // namespace tolvenar::store
