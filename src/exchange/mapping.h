#pragma once

#include "dbf/column.h"

#include <map>

namespace tolvenar::exchange {

/// Which column of a sheet goes into which column of a table.
struct ColumnPair {
    int target;
    int sheet;

    bool operator==(const ColumnPair&) const = default;
};

/// `drxz_xczk1`: the columns of the target table beside those of the sheet. Number k pairs the target column
/// of the first row with target number k and the sheet column of the first row with import number k.
class Mapping {
public:
    struct Row {
        QString target; ///< empty in a row that holds only a surplus sheet column
        bool ticked = false;
        int targetNumber = 0; ///< 0 is none
        QString sheetColumn;
        int importNumber = 0; ///< 0 is none
    };

    explicit Mapping(const dbf::Columns& targetColumns = {});

    const std::vector<Row>& rows() const { return rows_; }

    /// Writes the letters of that many sheet columns into the rows from the top. Ticks and numbers stay.
    void listSheetColumns(int count);
    /// Ticks number their rows 1, 2, 3 in the order in which they come.
    void setTicked(int row, bool ticked);
    void setImportNumber(int row, int number) { rows_.at(row).importNumber = number; }
    void setSheetColumn(int row, const QString& letters);

    /// Whether both kinds of number are in use and begin at the same one.
    bool isNumbered() const;
    /// In the order of their numbers. Refuses a pair whose column a sheet of that width lacks.
    std::vector<ColumnPair> pairs(int sheetColumnCount) const;

private:
    /// The first row of each number but 0.
    std::map<int, int> rowsBy(int Row::*number) const;

    std::vector<Row> rows_;
    int jlxh1 = 0; ///< the running number
};

} // namespace tolvenar::exchange
