#pragma once

#include <QStyledItemDelegate>

class QTableView;

/// Wherever a clerk's name or value is shown shorter than it is, a tip shows it whole.
namespace tolvenar::ui {

/// Draws cells as Qt does, and shows one that is cut, across or down, whole in a tip.
class WholeTextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
    /// Whether the cell shows less than its whole text.
    bool isCut(const QStyleOptionViewItem& option, const QModelIndex& index) const;
};

/// For a view that wraps its cells: a run of Latin letters breaks where it must, as Chinese text does, and
/// a cell asks for the lines that its text takes at the width of its column. Qt itself counts the lines
/// without the padding of the style sheet, and in a tree not at all. The width asked for stays that of
/// one line.
class WrappingDelegate : public WholeTextDelegate {
public:
    using WholeTextDelegate::WholeTextDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

/// A grid's cells wrap, with a WrappingDelegate, and each row takes the height that its cells need, no
/// less than `leastHeight`, also after its columns have changed their widths. For grids of few rows,
/// such as a list of items: each row is measured.
void wrapCells(QTableView* grid, int leastHeight);

/// Shows `text` whole in a tip beside `widget`, as a cell of the delegates above does.
void showWholeText(const QHelpEvent* event, QWidget* widget, const QString& text);

} // namespace tolvenar::ui
