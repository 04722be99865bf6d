#pragma once

#include "dbf/table.h"
#include "store/items.h"

namespace tolvenar::store {

/// Number and name, trimmed: together they identify an employee, and neither does alone.
/// It works on every table that begins with the fixed items.
class EmployeeKey {
public:
    EmployeeKey() = default;
    /// Refuses what GBK cannot hold.
    EmployeeKey(QStringView number, QStringView name);
    EmployeeKey(const dbf::Table& table, int row);

    QString number() const;
    QString name() const;
    bool isComplete() const { return !number_.empty() && !name_.empty(); }

    /// All rows with this key; nothing keeps two employees from sharing one.
    dbf::Rows rowsIn(const dbf::Table& table) const;
    std::optional<int> firstRowIn(const dbf::Table& table) const;
    /// Appends a row that holds only this key, and returns its number.
    int appendTo(dbf::Table& table) const;

    /// The base name of the employee's photo files, safe to use in the photo folder.
    QString photoKey() const;

    auto operator<=>(const EmployeeKey&) const = default;

    struct Hash {
        size_t operator()(const EmployeeKey& key) const;
    };

private:
    bool matches(const dbf::Table& table, int row) const;

    Bytes number_;
    Bytes name_;
};

/// Whether two employees share both number and name.
bool shifo_chongfu(const dbf::Table& employees);

} // namespace tolvenar::store
