/*
 * Walks the model behind a view and compares, for each cell on show, the room its text needs with
 * the room it has. In a view that wraps, the height decides, measured by laying the text out
 * afresh; in others it is the width that the cell's delegate asks for. collect goes down into
 * expanded branches and gathers the texts that do not fit.
 */
#include "support/cut_cells.h"

#include <QAbstractItemView>
#include <QListView>
#include <QTableView>
#include <QTextLayout>
#include <QTreeView>

#include <cmath>

namespace tolvenar::test {
namespace {

bool wraps(const QAbstractItemView* view)
{
    // Each of these classes has its own wordWrap and their common base has none, so the view must
    // be tried as one after another. Views of another kind count as not wrapping.
    if (const auto* table = qobject_cast<const QTableView*>(view))
        return table->wordWrap();
    if (const auto* tree = qobject_cast<const QTreeView*>(view))
        return tree->wordWrap();
    if (const auto* list = qobject_cast<const QListView*>(view))
        return list->wordWrap();
    return false;
}

/// The least height that the text needs in the cell, however its lines are broken.
int linesNeed(const QAbstractItemView* view, QStyleOptionViewItem option, const QString& text)
{
    // The option is a copy, so the text set here does not reach the caller's.
    option.text = text;
    option.features |= QStyleOptionViewItem::HasDisplay;
    const QRect room = view->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, view);
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, view) + 1;
    QTextOption breaking;
    // Breaking anywhere fills each line as far as it goes, which gives the fewest lines. A text
    // too tall even so cannot fit with breaks between words.
    breaking.setWrapMode(QTextOption::WrapAnywhere);
    QTextLayout layout(text, option.font);
    layout.setTextOption(breaking);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width must be set before the height is read and the next line created, because it
        // decides where this line ends.
        line.setLineWidth(room.width() - 2 * margin);
        height += line.height();
    }
    layout.endLayout();
    // Adds back the part of the cell that is not for text, so that the result compares with the
    // whole cell. With 30.4 of text in a cell 24 high whose text area is 20, that is 31 + 4 = 35.
    return int(std::ceil(height)) + (option.rect.height() - room.height());
}

void collect(const QAbstractItemView* view, const QModelIndex& parent, QStringList& cut)
{
    const QAbstractItemModel* model = view->model();
    const auto* tree = qobject_cast<const QTreeView*>(view);
    for (int row = 0; row < model->rowCount(parent); ++row) {
        for (int column = 0; column < model->columnCount(parent); ++column) {
            const QModelIndex index = model->index(row, column, parent);
            const QRect place = view->visualRect(index);
            const QString text = index.data().toString();
            // A cell hidden by the view has an empty rectangle, and one scrolled away lies outside
            // the viewport. A cell partly in sight is still judged.
            if (text.isEmpty() || place.isEmpty() || !view->viewport()->rect().intersects(place))
                continue;
            QStyleOptionViewItem option;
            option.initFrom(view->viewport());
            // Font, icon size and eliding are taken from the view, since the measured size depends
            // on them.
            option.font = view->font();
            option.rect = place;
            option.decorationSize = view->iconSize();
            option.textElideMode = view->textElideMode();
            option.showDecorationSelected = true;
            if (wraps(view))
                option.features |= QStyleOptionViewItem::WrapText;
            if (wraps(view)
                    ? linesNeed(view, option, text) > place.height()
                    : view->itemDelegateForIndex(index)->sizeHint(option, index).width() > place.width())
                cut.append(text);
        }
        // A tree hangs its branches on the first column, so the children are asked for there.
        // Collapsed branches are not entered.
        const QModelIndex first = model->index(row, 0, parent);
        if (tree && tree->isExpanded(first))
            collect(view, first, cut);
    }
}

} // namespace

QStringList cutCells(const QAbstractItemView* view)
{
    QStringList cut;
    // Starting at the view's root index leaves out the parts of the model that the view does not
    // show.
    collect(view, view->rootIndex(), cut);
    return cut;
}

} // namespace tolvenar::test
