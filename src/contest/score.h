#pragma once

#include "core/text.h"

#include <optional>
#include <vector>

namespace tolvenar::contest {

/// Points, held as whole ten-thousandths so that no sum or comparison is ever inexact.
class Score {
public:
    /// With no more digits before the point, the sum of a whole jury's scores cannot overflow.
    static constexpr int wholeDigits = 10;
    static constexpr int decimals = 4;

    Score() = default;
    static Score whole(int points) { return Score(points * scale); }
    /// A plain decimal number; further decimals are rounded off.
    static std::optional<Score> parse(const QString& text);
    /// Rounded half away from zero. There must be at least one score.
    static Score mean(const std::vector<Score>& scores);

    /// With exactly four decimals.
    QString text() const;

    auto operator<=>(const Score&) const = default;

private:
    static constexpr qint64 scale = 10'000;

    explicit Score(qint64 units) : units_(units) {}

    qint64 units_ = 0;
};

} // namespace tolvenar::contest
