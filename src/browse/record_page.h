#pragma once

#include "browse/selection.h"

namespace tolvenar::browse {

inline constexpr int itemSlotCount = 36;
inline constexpr int memoSlotCount = 16;

/// The columns of some user items, each kind in item order.
struct SlotColumns {
    std::vector<int> singleLine; ///< text and date items
    std::vector<int> memos;
};

/// The first user items of each kind, as many as there are slots for; by default, in the record view.
SlotColumns slotColumns(const dbf::Table& employees, int singleLineSlots = itemSlotCount,
                        int memoSlots = memoSlotCount);

/// "【3/17】" for position 2, and "【0/0】" when nobody is selected.
QString counterText(const Selection& selection, int position);

/// What the record view shows of one employee, as the content of a text file.
Bytes pageText(const dbf::Table& employees, int row, const QString& conditionLine);

/// The name of the text file that is written while this employee is shown.
QString textFileName(const dbf::Table& employees, int row);

/// The tool tip of the per-record print, which describes the print layout in force.
QString perRecordPrintTip(const QString& layoutCode);

} // namespace tolvenar::browse
