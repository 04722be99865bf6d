#pragma once

#include <QString>

namespace tolvenar::test {

/// What a clerk may type where a date belongs, and what must come of it. Every kind of date entry runs
/// through these by real keys, so that each takes the same dates and refuses the same texts.
struct TypedDateCase {
    QStringView typed;
    /// As dbfread reads the stored date; none for a refusal, which names the box.
    const char* stored;
};

inline constexpr TypedDateCase typedDateCases[] = {
    {u"1985.03.15", "1985-03-15"}, {u"1985-03-15", "1985-03-15"}, {u"1985/3/15", "1985-03-15"},
    {u"19850315", "1985-03-15"},   {u"1900.01.01", "1900-01-01"}, {u"0001.01.01", nullptr},
    {u"0099.12.31", nullptr},      {u"1899.12.31", nullptr},      {u"30010101", nullptr},
    {u"1985.1O.15", nullptr},      {u"x1985.03.15", nullptr},     {u"2026.12.28备注", nullptr},
    {u"1985.02.30", nullptr},
};

} // namespace tolvenar::test
