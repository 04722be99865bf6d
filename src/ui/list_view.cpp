/*
 * Shows rows through a model that stores no cells, only a count and a function that it calls when
 * the view asks for one. Filling the list replaces both in a model reset while the list's own
 * signals are blocked. The clerk's picks leave as chosen(), from a change of selection or from a
 * press on the row already chosen. Column widths are worked out at each resize from the shares and
 * the columns kept whole; a list with no shares keeps the fixed width that setHeadings() gave.
 */
#include "ui/list_view.h"

#include "ui/whole_text.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

#include <cmath>
#include <numeric>

namespace tolvenar::ui {
namespace {

/// The widest column that rows of a table keep whole: that of an employee's number.
constexpr int numberBytes = 10;

} // namespace

class ListView::Model : public QAbstractTableModel {
public:
    Model(QStringList headings, QObject* parent) : QAbstractTableModel(parent), headings_(std::move(headings))
    {
    }

    void reset(int count, Cells cells)
    {
        beginResetModel();
        count_ = count;
        cells_ = std::move(cells);
        endResetModel();
    }

    void reset(QStringList headings)
    {
        beginResetModel();
        headings_ = std::move(headings);
        // With no rows the view has no cell to ask for, so the emptied function, which would throw
        // if called, is left alone.
        count_ = 0;
        cells_ = {};
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : count_; }
    int columnCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : int(headings_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == Qt::DisplayRole && index.isValid() ? cells_(index.row(), index.column()) : QVariant();
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // A heading may be an item's name, which a narrow column cuts.
        const bool shown = role == Qt::DisplayRole || role == Qt::ToolTipRole;
        return shown && orientation == Qt::Horizontal ? headings_.value(section) : QVariant();
    }

private:
    QStringList headings_;
    int count_ = 0;
    Cells cells_;
};

ListView::ListView(const char* name, const QStringList& headings)
    : model_(new Model(headings, this)), shares_(headings.size(), 1)
{
    setObjectName(name);
    setModel(model_);
    setItemDelegate(new WholeTextDelegate(this));
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setTabKeyNavigation(false);
    setShowGrid(false);
    setWordWrap(false);
    setAlternatingRowColors(true);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(26);
    horizontalHeader()->setHidden(headings.join(QString()).isEmpty());
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    // Shares are rounded down, and the last column takes the rest: 500 pixels in three equal
    // shares give 166 each, and the last grows to 168.
    horizontalHeader()->setStretchLastSection(true);
}

void ListView::setHeadings(const QStringList& headings, int columnWidth)
{
    // This blocks only what the list itself emits. The model's signals still reach the view, which
    // needs them to notice the reset.
    const QSignalBlocker silence(this);
    // Having no shares marks a list that scrolls among its columns: shareWidth() and
    // minimumSizeHint() test for it.
    shares_.clear();
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setDefaultSectionSize(columnWidth);
    horizontalHeader()->setTextElideMode(Qt::ElideRight);
    horizontalHeader()->setHidden(headings.isEmpty());
    model_->reset(headings);
}

void ListView::setRows(int count, Cells cells)
{
    const QSignalBlocker silence(this);
    model_->reset(count, std::move(cells));
    scrollToTop();
}

void ListView::setRows(const QList<QStringList>& rows)
{
    // The function holds its own copy of the rows. A row with too few texts shows empty cells at
    // its end.
    setRows(int(rows.size()), [rows](int row, int column) { return rows[row].value(column); });
}

void ListView::setEntries(const QStringList& entries)
{
    setRows(int(entries.size()), [entries](int row, int) { return entries[row]; });
}

void ListView::setRows(const dbf::Table& table, dbf::Rows rows, std::vector<int> columns)
{
    for (int shown = 0; shown < std::ssize(columns); ++shown) {
        if (const int width = table.column(columns[shown]).width; width <= numberBytes)
            keepWhole(shown, width);
    }
    // The count has to be read before `rows` is moved into the function below.
    const auto count = int(rows.size());
    setRows(count, [table, rows = std::move(rows), columns = std::move(columns)](int row, int column) {
        return table.text(rows[row], columns[column]);
    });
}

int ListView::rowCount() const
{
    return model_->rowCount({});
}

QString ListView::text(int row, int column) const
{
    return model_->index(row, column).data().toString();
}

std::optional<int> ListView::chosenRow() const
{
    const QItemSelection selection = selectionModel()->selection();
    return selection.isEmpty() ? std::nullopt : std::optional(selection.first().top());
}

std::vector<int> ListView::chosenRows() const
{
    std::vector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        rows.push_back(index.row());
    // The selection model promises no order, such as when rows were picked from the bottom up.
    std::ranges::sort(rows);
    return rows;
}

void ListView::setChosenRow(std::optional<int> row)
{
    const QSignalBlocker silence(this);
    if (row)
        selectionModel()->setCurrentIndex(model_->index(*row, 0),
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    else
        selectionModel()->clear();
}

void ListView::setColumnShares(std::vector<int> shares)
{
    shares_ = std::move(shares);
}

void ListView::keepWhole(int column, int bytes)
{
    // A column not yet in the map counts as 0 bytes, so its first real width passes this test;
    // setting the same width again does no work.
    if (std::exchange(wholeBytes_[column], bytes) == bytes)
        return;
    updateGeometry();
    if (viewport()->width() > 0)
        shareWidth();
}

int ListView::roomFor(int bytes) const
{
    // Digits are the widest of what such a column holds; two bytes of a character take less room. Beside
    // the text lie the theme's padding of a cell and the style's margin.
    const int margins = 2 * (4 + style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    // Unhinted, as on a scaled display, glyphs are a fraction wider than whole pixels.
    constexpr int rounding = 2;
    return int(std::ceil(QFontMetricsF(font()).horizontalAdvance(QString(bytes, u'0')))) + margins + rounding;
}

QSize ListView::minimumSizeHint() const
{
    if (shares_.empty())
        return QTableView::minimumSizeHint();
    // Room for the start of a name; the tip has it whole.
    const int otherColumn = roomFor(0) + fontMetrics().horizontalAdvance(u"姓名"_s);
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < model_->columnCount({}); ++column)
        width += wholeBytes_.contains(column) ? roomFor(wholeBytes_.at(column)) : otherColumn;
    return {width, QTableView::minimumSizeHint().height()};
}

void ListView::setSizeHint(int width, int height)
{
    sizeHint_ = {width, height};
    updateGeometry();
}

void ListView::wrapNames()
{
    wrapCells(this, verticalHeader()->defaultSectionSize());
}

QModelIndex ListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // In an empty list there is no first or last row to go to, so the view decides.
    if ((action != MoveHome && action != MoveEnd) || rowCount() == 0)
        return QTableView::moveCursor(action, modifiers);
    // Without a current cell the column is -1, which becomes the first column.
    return model_->index(action == MoveHome ? 0 : rowCount() - 1, std::max(currentIndex().column(), 0));
}

void ListView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTableView::selectionChanged(selected, deselected);
    // A change that only takes rows out of the selection announces nothing.
    if (!selected.isEmpty())
        emit chosen(selected.first().top());
}

void ListView::mousePressEvent(QMouseEvent* event)
{
    const int row = rowAt(event->position().toPoint().y());
    // Pressing the chosen row changes no selection, so selectionChanged() would stay silent; the
    // press is remembered here and announced below. Beneath the last row rowAt() gives -1, which
    // equals no chosen row.
    const bool again = event->button() == Qt::LeftButton && row == chosenRow();
    QTableView::mousePressEvent(event);
    // The view may have deselected the row during the press, as with Ctrl held, and then there is
    // nothing to announce.
    if (again && row == chosenRow())
        emit chosen(row);
}

void ListView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    shareWidth();
}

void ListView::shareWidth()
{
    if (shares_.empty())
        return;
    // The columns kept whole take their room first, where their share would be less.
    int room = viewport()->width();
    int total = std::reduce(shares_.begin(), shares_.end());
    std::map<int, int> kept;
    // Each column kept whole leaves less for the others, so the test repeats until a pass keeps no
    // more. Take a width of 300, shares 1, 1, 4, and needs of 45 and 90 for the first two. The
    // first column's share of 50 is enough, but the second is kept at 90, leaving 210 for 5
    // shares. Now the first would get 42, so the next pass keeps it at 45, and the third column
    // gets 165.
    for (bool settled = false; !settled;) {
        settled = true;
        for (const auto& [column, bytes] : wholeBytes_) {
            // A width may be set for a column that has no share, which is passed over. When all
            // shares are used up, `total` is 0, and the 1 avoids dividing by it.
            if (column >= std::ssize(shares_) || kept.contains(column) ||
                room * shares_[column] / std::max(total, 1) >= roomFor(bytes))
                continue;
            kept[column] = roomFor(bytes);
            room -= kept[column];
            total -= shares_[column];
            settled = false;
        }
    }
    // The kept columns may need more than the list has; the others then get 0, not a negative
    // width.
    for (int column = 0; column < std::ssize(shares_); ++column)
        setColumnWidth(column, kept.contains(column)
                                   ? kept[column]
                                   : std::max(0, room) * shares_[column] / std::max(total, 1));
}

} // namespace tolvenar::ui
