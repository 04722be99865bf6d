#pragma once

#include <QDate>
#include <QString>

#include <variant>
#include <vector>

namespace tolvenar::sheet {

/// The values of a sheet that was read, from its first row and column to the last that hold one.
class XlsSheet {
public:
    /// Empty cells, logical values, errors and times of day are all `std::monostate`.
    using Value = std::variant<std::monostate, QString, double, QDate>;

    int rowCount() const { return int(rows_.size()); }
    int columnCount() const { return columnCount_; }

    const Value& value(int row, int column) const;
    void setValue(int row, int column, Value value);

    /// "A", "B", … "Z", "AA", …
    static QString columnLetters(int column);

private:
    struct Cell {
        int column;
        Value value;
    };

    /// Only the cells that are there, so that a few in far corners cost nothing.
    std::vector<std::vector<Cell>> rows_;
    int columnCount_ = 0;
};

} // namespace tolvenar::sheet
