#pragma once

#include <QStyledItemDelegate>

/// Wherever a clerk's name or value is shown shorter than it is, a tip shows it whole.
namespace tolvenar::ui {

/// Draws cells as Qt does, and shows one that is cut, across or down, whole in a tip.
class WholeTextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
};

/// Shows `text` whole in a tip beside `widget`, as a cell of the delegate above does.
void showWholeText(const QHelpEvent* event, QWidget* widget, const QString& text);

} // namespace tolvenar::ui
