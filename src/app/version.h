/*
 * Fixed texts for the maker's name and the version's month.
 */
#pragma once

#include <QStringView>

namespace tolvenar::app {

inline constexpr QStringView maker = u"Tolvenar 项目组";
inline constexpr QStringView versionMonth = u"2026年12月";

} // namespace tolvenar::app
