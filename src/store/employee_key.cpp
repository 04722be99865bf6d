/*
 * Identifies an employee by the GBK bytes of number and name, and finds or adds that employee's
 * rows in tables that begin with the fixed items. Keys are compared as bytes, so a search converts
 * no text; number() and name() decode for display. The duplicate test works on the table cells
 * directly, with the same hash as the key's Hash.
 */
#include "store/employee_key.h"

#include "core/gbk.h"
#include "core/paths.h"
#include "dbf/queries.h"

#include <bit>

namespace tolvenar::store {
namespace {

size_t hashOf(BytesView number, BytesView name)
{
    return std::hash<BytesView>()(number) * 31 + std::hash<BytesView>()(name);
}

} // namespace

EmployeeKey::EmployeeKey(QStringView number, QStringView name)
    : number_(gbk::encode(trimmed(number))), name_(gbk::encode(trimmed(name)))
{
}

EmployeeKey::EmployeeKey(const dbf::Table& table, int row)
    : number_(table.bytes(row, NumberColumn)), name_(table.bytes(row, NameColumn))
{
}

QString EmployeeKey::number() const
{
    return gbk::decode(number_);
}

QString EmployeeKey::name() const
{
    return gbk::decode(name_);
}

bool EmployeeKey::matches(const dbf::Table& table, int row) const
{
    // Cells are trimmed because a DBF field is padded to its width, whereas the key is held
    // without padding.
    return trimmed(table.cell(row, NumberColumn)) == number_ && trimmed(table.cell(row, NameColumn)) == name_;
}

dbf::Rows EmployeeKey::rowsIn(const dbf::Table& table) const
{
    return dbf::rowsWhere(table, [&](int row) { return matches(table, row); });
}

std::optional<int> EmployeeKey::firstRowIn(const dbf::Table& table) const
{
    for (int row = 0; row < table.rowCount(); ++row) {
        if (matches(table, row))
            return row;
    }
    return std::nullopt;
}

int EmployeeKey::appendTo(dbf::Table& table) const
{
    const int row = table.appendRow();
    table.setBytes(row, NumberColumn, number_);
    table.setBytes(row, NameColumn, name_);
    return row;
}

QString EmployeeKey::photoKey() const
{
    return safeFileName(name() + u'_' + number());
}

size_t EmployeeKey::Hash::operator()(const EmployeeKey& key) const
{
    return hashOf(key.number_, key.name_);
}

bool shifo_chongfu(const dbf::Table& employees)
{
    const auto keyOf = [&](int row) {
        return std::pair(trimmed(employees.cell(row, NumberColumn)),
                         trimmed(employees.cell(row, NameColumn)));
    };

    // Every browse screen waits for this, so the keys seen go into one flat table of row numbers.
    constexpr int vacant = -1;
    // Four slots per row, rounded up to a power of two, leave at least three quarters vacant, so
    // the probing below ends: 100 rows get 512 slots, and no rows get one.
    std::vector<int> seen(std::bit_ceil(size_t(employees.rowCount()) * 4), vacant);
    for (int row = 0; row < employees.rowCount(); ++row) {
        const auto key = keyOf(row);
        size_t slot = hashOf(key.first, key.second) % seen.size();
        for (; seen[slot] != vacant; slot = (slot + 1) % seen.size()) {
            // A taken slot may belong to another key, so the cells themselves are compared before
            // the probe moves on.
            if (keyOf(seen[slot]) == key)
                return true;
        }
        seen[slot] = row;
    }
    return false;
}

} // namespace tolvenar::store
