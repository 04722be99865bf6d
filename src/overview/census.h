#pragma once

#include "dbf/table.h"

namespace tolvenar::overview {

/// How often one value occurs.
struct Count {
    BytesView value; ///< points into the table that was counted
    QString label;   ///< what the report calls it
    int count = 0;
};
using Tally = std::vector<Count>;

/// Each value that is not empty, once, ascending by its bytes.
Tally tally(const std::vector<BytesView>& values);
/// The three largest counts, largest first; equal ones keep their order. A single value has no ranking.
Tally topThree(const Tally& counts);

/// The workforce, and the phrases in which the report speaks of a part of it. It must not be empty.
class Census {
public:
    explicit Census(const dbf::Table& employees);

    const dbf::Table& employees() const { return employees_; }
    /// The trimmed value of every employee.
    std::vector<BytesView> values(int column) const;

    /// "33.33％" of all employees.
    QString share(qsizetype count) const;
    /// "张三、李四。"
    QString names(const dbf::Rows& rows) const;
    /// "员工是：张三。" or "员工分别是：张三、李四。"
    QString whoTheyAre(const dbf::Rows& rows) const;

private:
    const dbf::Table& employees_;
    QStringList names_; ///< decoded once: most employees are named in several lists
};

/// What a paragraph of the report begins and ends with.
inline const QString indent = u"    "_s;
inline constexpr QChar paragraphEnd = u'\r';

} // namespace tolvenar::overview
