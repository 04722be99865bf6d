#include "support/cut_cells.h"

#include <QAbstractItemView>
#include <QListView>
#include <QTableView>
#include <QTreeView>

namespace tolvenar::test {
namespace {

bool wraps(const QAbstractItemView* view)
{
    if (const auto* table = qobject_cast<const QTableView*>(view))
        return table->wordWrap();
    if (const auto* tree = qobject_cast<const QTreeView*>(view))
        return tree->wordWrap();
    if (const auto* list = qobject_cast<const QListView*>(view))
        return list->wordWrap();
    return false;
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
            if (text.isEmpty() || place.isEmpty() || !view->viewport()->rect().intersects(place))
                continue;
            QStyleOptionViewItem option;
            option.initFrom(view->viewport());
            option.font = view->font();
            option.rect = place;
            option.decorationSize = view->iconSize();
            option.textElideMode = view->textElideMode();
            option.showDecorationSelected = true;
            if (wraps(view))
                option.features |= QStyleOptionViewItem::WrapText;
            const QSize needed = view->itemDelegateForIndex(index)->sizeHint(option, index);
            // A cell that wraps may be as wide as its text on one line.
            if ((!wraps(view) && needed.width() > place.width()) || needed.height() > place.height())
                cut.append(text);
        }
        const QModelIndex first = model->index(row, 0, parent);
        if (tree && tree->isExpanded(first))
            collect(view, first, cut);
    }
}

} // namespace

QStringList cutCells(const QAbstractItemView* view)
{
    QStringList cut;
    collect(view, view->rootIndex(), cut);
    return cut;
}

} // namespace tolvenar::test
