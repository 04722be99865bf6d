#pragma once

#include "dbf/column.h"
#include "dbf/memo_file.h"
#include "dbf/row_pages.h"

#include <QDateTime>

namespace tolvenar::dbf {

/// A table in memory, with its rows as stored: GBK bytes, decoded only on request.
///
/// It is a value. A copy is a snapshot that costs next to nothing and that no later change reaches.
/// A view of a cell stays valid until this table is changed or destroyed.
/// Rows and columns are counted from 0.
class Table {
public:
    Table() : Table(Columns{}) {}
    /// Refuses more than `maximumColumns` columns, and a name that GBK cannot hold.
    explicit Table(Columns columns);
    /// From stored parts, whose rows are laid out for `columns`.
    Table(Columns columns, RowPages rows, MemoFile memos);

    const Columns& columns() const { return layout_->columns; }
    const Column& column(int index) const { return layout_->columns[index]; }
    int columnCount() const { return int(layout_->columns.size()); }
    int rowCount() const { return rows_.count(); }
    bool hasMemos() const { return !layout_->memoColumns.empty(); }

    /// Latin letters match in either case.
    std::optional<int> findColumn(QStringView name) const;
    std::optional<int> findColumn(QStringView name, Type type) const;
    /// For a column that the caller knows to be there; throws a Failure otherwise.
    int columnIndex(QStringView name) const;

    /// The cell with its padding. Text and date cells sort by it.
    BytesView cell(int row, int column) const
    {
        const std::vector<int>& offsets = layout_->offsets;
        return {rows_.row(row).data() + offsets[column], size_t(offsets[column + 1] - offsets[column])};
    }
    /// A memo as stored; a text, number or date ("20141008") without the blanks around it.
    BytesView bytes(int row, int column) const;
    /// For display: like bytes(), with dates as "2014.10.08".
    QString text(int row, int column) const;
    QDate date(int row, int column) const;
    QDateTime dateTime(int row, int column) const;
    /// The whole part of a number, or an integer.
    qint64 integer(int row, int column) const;
    bool logical(int row, int column) const;

    /// Into a text column, without NULs and blanks at its end, cut between characters; or into a memo column.
    void setBytes(int row, int column, BytesView value);
    /// Refuses what GBK cannot hold. A cell that already reads `value` keeps its bytes, so that those
    /// we cannot decode survive a save.
    void setText(int row, int column, QStringView value);
    void setDate(int row, int column, QDate value);
    void setDateTime(int row, int column, const QDateTime& value);
    /// Refuses a number with more digits than the column has.
    void setInteger(int row, int column, qint64 value);
    /// Into a number column, rounded to its decimals. Refuses like setInteger().
    void setNumber(int row, int column, double value);
    void setLogical(int row, int column, bool value);
    /// Between columns of one type, or of any type into a text or memo column.
    void copyCell(int row, int column, const Table& source, int sourceRow, int sourceColumn);

    /// Appends a blank row and returns its number.
    int appendRow();
    void removeRows(const Rows& rows);
    void renameColumn(int column, const QString& name);

    /// These rows in this order. The memos of the others are left behind.
    Table withRows(const Rows& rows) const;
    /// The same rows under other columns, in one pass. Values go by column name; new columns are blank.
    Table withColumns(Columns columns) const;
    /// Without the memo text that no row uses any more.
    Table compacted() const;

    const RowPages& rowPages() const { return rows_; }
    const MemoFile& memoFile() const { return memos_; }

private:
    struct Layout {
        Columns columns;
        std::vector<int> offsets; ///< of each column in a row, then the row's length
        std::vector<int> memoColumns;
        Bytes blankRow;
    };

    static std::shared_ptr<const Layout> layOut(Columns columns);
    char* writableCell(int row, int column) { return rows_.writableRow(row) + layout_->offsets[column]; }
    void require(int column, Type type) const;
    void setMemo(int row, int column, BytesView text);

    std::shared_ptr<const Layout> layout_;
    RowPages rows_;
    MemoFile memos_;
};

} // namespace tolvenar::dbf
