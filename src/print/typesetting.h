#pragma once

#include "print/page.h"

#include <QFont>

namespace tolvenar::print {

inline constexpr double millimetresPerPoint = 25.4 / 72;

/// Every text is measured and drawn in a font of this many pixels and then scaled, so that lines break
/// at the same places on the screen and on any printer.
inline constexpr int masterPixelSize = 100;
QFont masterFont(Face face);

double textWidth(QStringView text, Font font);
double lineHeight(Font font);

/// The lines of `text` within `width`: none for an empty text, and none lost. A word too long for a
/// line is broken where it must be.
QStringList wrap(const QString& text, Font font, double width);

} // namespace tolvenar::print
