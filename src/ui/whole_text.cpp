#include "ui/whole_text.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QTableView>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolTip>
#include <QTreeView>

#include <cmath>

namespace tolvenar::ui {
namespace {

/// How far down the tree a row lies: 0 for a root.
int depthOf(QModelIndex index)
{
    int depth = 0;
    for (index = index.parent(); index.isValid(); index = index.parent())
        ++depth;
    return depth;
}

/// The room that a cell has, where the view did not say: a tree gives the rows of a column the same
/// width, less the indentation of each level.
QRect cellRoom(const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (option.rect.width() > 0)
        return option.rect;
    const auto* tree = qobject_cast<const QTreeView*>(option.widget);
    if (!tree)
        return {};
    int width = tree->header()->sectionSize(index.column());
    if (index.column() == tree->header()->logicalIndex(0))
        width -= tree->indentation() * (depthOf(index) + (tree->rootIsDecorated() ? 1 : 0));
    return {0, 0, width, std::max(option.rect.height(), 1)};
}

/// The height of the lines of `text` in this width, broken as Qt breaks them when it draws a cell.
qreal wrappedHeight(const QString& text, const QFont& font, int width)
{
    QTextOption breaking;
    breaking.setWrapMode(QTextOption::WordWrap);
    QTextLayout layout(text, font);
    layout.setTextOption(breaking);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height += line.height();
    }
    layout.endLayout();
    return height;
}

/// Characters between which Qt breaks a line only at a space.
bool holdsTogether(QChar character)
{
    return character.isLetterOrNumber() && character.script() != QChar::Script_Han;
}

/// The text with a break allowed between any two of its letters that would otherwise hold together. A
/// zero-width space takes no room.
QString breakable(const QString& text)
{
    QString broken;
    broken.reserve(text.size() * 2);
    for (qsizetype at = 0; at < text.size(); ++at) {
        broken.append(text[at]);
        if (at + 1 < text.size() && holdsTogether(text[at]) && holdsTogether(text[at + 1]) &&
            !text[at].isHighSurrogate())
            broken.append(QChar(0x200B));
    }
    return broken;
}

} // namespace

bool WholeTextDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                  const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event->type() != QEvent::ToolTip || !index.isValid() ||
        !index.data(Qt::ToolTipRole).toString().isEmpty())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    if (isCut(option, index))
        showWholeText(event, view, index.data().toString());
    else
        QToolTip::hideText();
    return true;
}

bool WholeTextDelegate::isCut(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QSize needed = sizeHint(option, index);
    if (option.features.testFlag(QStyleOptionViewItem::WrapText))
        return needed.height() > option.rect.height();
    return needed.width() > option.rect.width() || needed.height() > option.rect.height();
}

QSize WrappingDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = WholeTextDelegate::sizeHint(option, index);
    if (!option.features.testFlag(QStyleOptionViewItem::WrapText))
        return size;
    QStyleOptionViewItem cell = option;
    cell.rect = cellRoom(option, index);
    if (cell.rect.width() <= 0)
        return size;
    initStyleOption(&cell, index);
    const QWidget* view = option.widget;
    const QStyle* style = view ? view->style() : QApplication::style();
    // Where Qt draws the text, within its padding and beside the icon, and the margin it keeps inside.
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, view);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, &cell, view) + 1;
    const qreal lines = wrappedHeight(cell.text, cell.font, text.width() - 2 * margin);
    // A pixel for each rounding of Qt's own.
    const int needed = int(std::ceil(lines)) + 2 + (cell.rect.height() - text.height());
    size.setHeight(std::max(size.height(), needed));
    return size;
}

void WrappingDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    WholeTextDelegate::initStyleOption(option, index);
    if (option->features.testFlag(QStyleOptionViewItem::WrapText))
        option->text = breakable(option->text);
}

void wrapCells(QTableView* grid, int leastHeight)
{
    grid->setWordWrap(true);
    grid->setItemDelegate(new WrappingDelegate(grid));
    grid->verticalHeader()->setMinimumSectionSize(leastHeight);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

void showWholeText(const QHelpEvent* event, QWidget* widget, const QString& text)
{
    QToolTip::showText(event->globalPos(), Qt::convertFromPlainText(text), widget);
}

} // namespace tolvenar::ui
