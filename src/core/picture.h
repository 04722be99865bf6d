#pragma once

#include "core/text.h"

#include <QImage>

namespace tolvenar {

/// Reads a picture by its content, whatever its extension, upright by its orientation tag, and no
/// larger than `bounds`. A missing, damaged or absurdly large file gives the null image.
QImage loadPicture(const QString& path, QSize bounds);

} // namespace tolvenar
