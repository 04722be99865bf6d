#pragma once

#include "dbf/table.h"

namespace tolvenar::browse {

/// What a browse screen shows and hands to its outputs: some rows of a snapshot of the employee table.
struct Selection {
    dbf::Table employees;
    dbf::Rows rows; ///< in the order shown
};

} // namespace tolvenar::browse
