#pragma once

#include "dbf/table.h"

namespace tolvenar::overview {

/// The days ahead in which a birthday may fall. A week ends on Sunday; the month includes its past days.
enum class BirthdayPeriod { Today, Tomorrow, DayAfterTomorrow, ThisWeek, ThisMonth };

/// The item `出生年月`, provided that it is a date item.
std::optional<int> birthDateColumn(const dbf::Table& employees);

/// The employees whose birthday falls in `period`, in table order. Without a birth date nobody has one.
///
/// In a common year those born on 29 February have no day of their own. They are still announced, on the
/// 27th and the 28th, and they belong to February, but never to "today" or "this week".
dbf::Rows birthdayRows(const dbf::Table& employees, BirthdayPeriod period, QDate today);

} // namespace tolvenar::overview
