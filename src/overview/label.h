#pragma once

#include "print/document.h"

namespace tolvenar::overview {

/// One label: a photo beside four lines such as "姓  名：张三". The birthday card and the browse screens
/// each hand over their own lines.
print::Document ygsr_dy1(const QString& photoPath, const QStringList& lines);

} // namespace tolvenar::overview
