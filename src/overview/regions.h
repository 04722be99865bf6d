#pragma once

#include "dbf/table.h"

/// The table `sfzhmgsd`, which tells the region from the first six characters of an ID number.
namespace tolvenar::overview {

inline constexpr QStringView regionCodeField = u"身份证号";
inline constexpr QStringView regionNameField = u"地区";
inline constexpr int regionCodeLength = 6;

/// The rows whose code begins with `start`, in table order.
dbf::Rows regionsBeginningWith(const dbf::Table& regions, QStringView start);

} // namespace tolvenar::overview
