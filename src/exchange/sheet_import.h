#pragma once

#include "exchange/mapping.h"
#include "sheet/xls_sheet.h"
#include "store/store.h"

namespace tolvenar::exchange {

enum class ImportMode {
    Overwrite, ///< 覆盖一: the n-th sheet row goes into the n-th record, as far as there are records
    Replace,   ///< 覆盖二: the sheet's rows take the place of all records
    Append,    ///< 追加
};

/// Whether the mode replaces stored values for good, so that it is asked as a question that loses data.
constexpr bool overwrites(ImportMode mode)
{
    return mode != ImportMode::Append;
}

/// What a cell gives to a text item: whole numbers without decimals, other numbers with two.
QString cellText(const sheet::XlsSheet::Value& value);

/// Whether the two tables hold the same employees in the same order.
bool listSameEmployees(const dbf::Table& one, const dbf::Table& other);

/// Refuses, by its cell, the first character that a paired text item cannot hold, of the rows that an
/// import in `mode` would take; so the clerk hears of it before being asked.
void requireStorableCells(const dbf::Table& target, const sheet::XlsSheet& sheet,
                          const std::vector<ColumnPair>& pairs, ImportMode mode);

/// A value that its text column could not hold whole, and that was cut to the column's width; or the text of
/// a cell paired with a date item that is no date, and that left the date empty.
struct CutValue {
    int row;         ///< of the sheet, from 0
    int sheetColumn; ///< from 0
    QString item;
    QString text = {}; ///< for a cell that is no date

    bool operator==(const CutValue&) const = default;
};

/// The values that an import cut, and the cells that it did not take as dates: how many, and the first of
/// them in the order of the sheet's rows.
struct CutValues {
    static constexpr int listed = 10;

    qint64 count = 0;
    std::vector<CutValue> first; ///< at most `listed`
    qint64 noDateCount = 0;
    std::vector<CutValue> firstNoDates; ///< at most `listed`
};

/// The clerk's account of what was cut and of what was no date, a line for each count and one for each
/// value listed; empty when every value came in whole.
QString cutNotice(const CutValues& cut);

/// Writes the paired columns into the table, then trims every text of the employee table and drops its
/// nameless records, all in one transaction. Returns what was cut of the records that stay.
///
/// Refuses a cell that GBK cannot hold, an import that would bring nothing in, and one that would take an
/// employee's name away.
CutValues importSheet(store::Store& store, const store::TableId& target, const sheet::XlsSheet& sheet,
                      const std::vector<ColumnPair>& pairs, ImportMode mode, const Progress& progress = {});

} // namespace tolvenar::exchange
