#pragma once

#include "core/text.h"

namespace tolvenar::store {

/// The rounds of a password form made now. A form names its own rounds, so older forms still match.
constexpr int passwordRounds = 600'000;

/// The one-way form of a password, with a fresh salt: "pbkdf2-sha256$600000$<salt>$<hash>".
QString passwordForm(const QString& password, int rounds = passwordRounds);

/// Blanks around `typed` do not count. A `stored` value of another shape is a password that older
/// data kept in clear. The check is slow by design: a third of a second or so with the rounds of today.
bool passwordMatches(const QString& typed, const QString& stored);

} // namespace tolvenar::store
