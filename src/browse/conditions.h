#pragma once

#include "browse/query.h"

namespace tolvenar::browse {

/// One row of the condition panel.
struct Condition {
    QString item;
    QString text;                  ///< to be contained in the item's value
    std::optional<DateParts> date; ///< in place of the text, for a date item

    bool isFilled() const { return date || !text.isEmpty(); }
};

/// Nothing unless the filled rows are the first ones, and at least one.
std::optional<Query> queryOf(const std::vector<Condition>& rows);

} // namespace tolvenar::browse
