#pragma once

#include "core/text.h"

#include <QList>

namespace tolvenar::sheet {

/// The content of an Excel 5.0 workbook (.xls, code page 936) with one sheet of text cells. Every column
/// has the text format, so that what is typed into it later keeps its leading zeros, and is as wide as
/// its cells need.
///
/// The format holds 255 bytes a cell, so a longer text is cut; a character that GBK lacks becomes "?".
/// More than its 16,384 rows are refused.
Bytes xlsImage(QStringView sheetName, const QList<QStringList>& rows);

} // namespace tolvenar::sheet
