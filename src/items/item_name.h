#pragma once

#include "core/text.h"

namespace tolvenar::items {

/// In GBK bytes: thirty Chinese characters.
inline constexpr int longestItemName = 60;

/// Refuses a name that no item may be given. A name is made of double-byte characters, Latin letters,
/// digits and underscores, without blanks of either width, and begins with one of the first two.
void checkItemName(const QString& name);

} // namespace tolvenar::items
