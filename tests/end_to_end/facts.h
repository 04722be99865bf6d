#pragma once

#include "dbf/table.h"
#include "store/items.h"

#include <algorithm>
#include <set>

namespace tolvenar::test {

/// Every value that is filled in, with whose it is and under which item: "徐强.职务=科员". No order of
/// rows or columns enters into it, so it changes exactly when a value is lost, made up or misplaced.
using Facts = std::multiset<QString>;

inline Facts factsOf(const dbf::Table& table)
{
    Facts facts;
    for (int row = 0; row < table.rowCount(); ++row) {
        const QString whose = table.text(row, store::NameColumn);
        for (int column = 0; column < table.columnCount(); ++column) {
            if (const QString value = table.text(row, column); !value.isEmpty())
                facts.insert(u"%1.%2=%3"_s.arg(whose, table.column(column).name, value));
        }
    }
    return facts;
}

inline QStringList missingFrom(const Facts& facts, const Facts& wanted)
{
    QStringList missing;
    std::ranges::set_difference(wanted, facts, std::back_inserter(missing));
    return missing;
}

} // namespace tolvenar::test
