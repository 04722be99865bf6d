#pragma once

#include "core/text.h"

namespace tolvenar::test {

/// An item name of 30 Chinese characters, and one of 60 Latin letters with no space to break at: the
/// longest that an item may have.
inline const QString longChineseItem = u"甲级职称评定委员会最近一次评审意见及其书面整理的记录说明文字"_s;
inline const QString longLatinItem = u"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGH"_s;
/// A value of 60 bytes, all that a text item of the longest width holds.
inline const QString longChineseValue = u"内蒙古自治区呼伦贝尔市鄂温克族自治旗巴彦托海镇一街十八号大院"_s;

} // namespace tolvenar::test
