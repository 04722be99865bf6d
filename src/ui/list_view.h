#pragma once

#include "dbf/table.h"

#include <QTableView>

#include <functional>
#include <map>

namespace tolvenar::ui {

/// A read-only list with columns. It asks only for the cells that it shows, so filling it costs the
/// same for ten rows as for a hundred thousand.
class ListView : public QTableView {
    Q_OBJECT

public:
    using Cells = std::function<QString(int row, int column)>;

    /// Columns share the width evenly. A list whose headings are all empty shows none.
    ListView(const char* name, const QStringList& headings);

    /// Empties the list and gives it other columns, all of this width, among which it scrolls.
    void setHeadings(const QStringList& headings, int columnWidth);

    /// Each of these replaces the rows, leaves nothing chosen and emits nothing.
    /// `cells` must own what it reads.
    void setRows(int count, Cells cells);
    void setRows(const QList<QStringList>& rows);
    /// For a list of one column.
    void setEntries(const QStringList& entries);
    /// These columns of these rows of a snapshot.
    void setRows(const dbf::Table& table, dbf::Rows rows, std::vector<int> columns);

    int rowCount() const;
    QString text(int row, int column = 0) const;

    std::optional<int> chosenRow() const;
    /// In ascending order, for a list whose selection mode allows several.
    std::vector<int> chosenRows() const;
    /// Chooses a row, or none, and emits nothing.
    void setChosenRow(std::optional<int> row);

    /// The proportions of the columns' widths.
    void setColumnShares(std::vector<int> shares);
    /// The column is never narrower than a value of so many bytes, such as a ten-character number. The
    /// others share what is left. Rows of a table keep their narrow columns whole by themselves.
    void keepWhole(int column, int bytes);
    QSize minimumSizeHint() const override;
    /// Whether its columns have widths of their own, through which it scrolls sideways.
    bool scrollsAmongColumns() const { return shares_.empty(); }
    void setSizeHint(int width, int height);
    /// For a list of names, such as the items: a long one wraps, and its row grows to hold it.
    void wrapNames();
    QSize sizeHint() const override { return sizeHint_; }

signals:
    /// The clerk has picked a row, with the mouse (again, too) or the keyboard.
    void chosen(int row);

protected:
    /// Home and End go to the first and the last row: a list of rows has nowhere else to go.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class Model;

    Model* model_;
    int roomFor(int bytes) const;
    void shareWidth();

    std::vector<int> shares_;
    std::map<int, int> wholeBytes_; ///< by column
    QSize sizeHint_{220, 160};
};

} // namespace tolvenar::ui
