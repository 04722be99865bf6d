/*
 * Describes the columns of a table: name, type letter, width and decimals. The factory functions
 * build descriptions for code that defines its own tables, and isSound() judges a description
 * wherever it came from.
 */
#pragma once

#include "core/text.h"

#include <vector>

namespace tolvenar::dbf {

inline constexpr int maximumColumns = 255;
inline constexpr int maximumTextWidth = 254;

// Each value is the type's letter. With char underneath, a cast can produce a letter not listed
// here, and isSound() answers false for it.
enum class Type : char {
    Text = 'C',
    Date = 'D',
    Memo = 'M',
    Number = 'N',
    Logical = 'L',
    DateTime = 'T',
    Integer = 'I',
};

struct Column {
    QString name; ///< a table keeps its Latin letters in upper case
    Type type = Type::Text;
    int width = 0; ///< in bytes
    int decimals = 0;

    // The factories check nothing. Types of one fixed width get it here and are sound by
    // construction, while text() and number() take the caller's figures as they are.
    static Column text(QStringView name, int width) { return {name.toString(), Type::Text, width}; }
    static Column date(QStringView name) { return {name.toString(), Type::Date, 8}; }
    static Column memo(QStringView name) { return {name.toString(), Type::Memo, 4}; }
    static Column number(QStringView name, int width, int decimals = 0)
    {
        return {name.toString(), Type::Number, width, decimals};
    }
    static Column logical(QStringView name) { return {name.toString(), Type::Logical, 1}; }
    static Column dateTime(QStringView name) { return {name.toString(), Type::DateTime, 8}; }
    static Column integer(QStringView name) { return {name.toString(), Type::Integer, 4}; }

    /// Whether the width is one that the type can have.
    bool isSound() const
    {
        switch (type) {
        case Type::Text: return width >= 1 && width <= 255;
        // Decimals are part of the width, so they must be fewer: width 5 with 2 decimals is sound,
        // width 2 with 2 is not.
        case Type::Number: return width >= 1 && width <= 20 && decimals >= 0 && decimals < width;
        case Type::Logical: return width == 1;
        case Type::Memo:
        case Type::Integer: return width == 4;
        case Type::Date:
        case Type::DateTime: return width == 8;
        }
        return false;
    }

    // Compares all four fields, the name with regard to case. Container recognises its own table
    // by this.
    bool operator==(const Column&) const = default;
};

using Columns = std::vector<Column>;

/// Row numbers, counted from 0.
using Rows = std::vector<int>;

} // namespace tolvenar::dbf
