#pragma once

#include "core/text.h"

#include <stop_token>

namespace tolvenar::store {

/// The one-way form of a password, with a fresh salt: "pbkdf2-sha256$600000$<salt>$<hash>".
QString passwordForm(const QString& password);

/// Blanks around `typed` do not count. A `stored` value of another shape is a password that older
/// data kept in clear. The check is slow by design; once `stop` is requested it gives up and answers false.
bool passwordMatches(const QString& typed, const QString& stored, const std::stop_token& stop = {});

} // namespace tolvenar::store
