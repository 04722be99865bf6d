#pragma once

#include <QDate>

#include <optional>

/// A workbook has no date cells: a date is a count of days whose number format shows it as one.
namespace tolvenar::sheet::xls {

enum class Shown { AsNumber, AsDate, AsTime };

/// For the formats that a workbook uses without spelling them out, those of the Chinese Excel included.
Shown shownByBuiltInFormat(int number);
/// For a format such as `yyyy"年"m"月"d"日"` or `0.00`.
Shown shownByFormat(const QString& code);

/// The empty date for a count that names no day; nothing for one that no date format can show.
std::optional<QDate> dateOfSerial(double days, bool from1904);

} // namespace tolvenar::sheet::xls
