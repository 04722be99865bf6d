#pragma once

#include "core/text.h"

namespace tolvenar::store {

/// The one-way form of a password, with a fresh salt: "pbkdf2-sha256$600000$<salt>$<hash>".
QString passwordForm(const QString& password);

/// Blanks around `typed` do not count. A `stored` value of another shape is a password that older
/// data kept in clear.
bool passwordMatches(const QString& typed, const QString& stored);

} // namespace tolvenar::store
