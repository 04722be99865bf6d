#pragma once

#include "store/employee_key.h"

namespace tolvenar::transfer {

/// The columns of `gw_wjxczk1`, from which the print and both workbooks are made: these five, then a slot of
/// three for each transfer. The initial post is not among them.
namespace print_column {
enum { Serial, Category, Number, Name, Sex, FirstSlot };
enum Detail { Post, Time, Notes, SlotWidth };

constexpr int of(int transfer, Detail detail)
{
    return FirstSlot + (transfer - 1) * SlotWidth + detail;
}
} // namespace print_column

/// The title of every output.
inline constexpr QStringView outputTitle = u"员工调岗情况记录表";
/// The heading over one transfer.
QString slotTitle(int transfer);

/// Builds `gw_wjxczk1`, in memory: a row for each of these employees who is in the register, in this order.
dbf::Table xcdyzk1(const dbf::Table& transfers, const std::vector<store::EmployeeKey>& keys, QDate today);

} // namespace tolvenar::transfer
