#include "browse/selection_tree.h"

#include "browse/tree_model.h"
#include "ui/icons.h"
#include "ui/whole_text.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

namespace tolvenar::browse {
namespace {

constexpr int firstImage = 2;
constexpr const char* imageList[] = {
    "folder", "list",     "calendar", "bookmark",  "person", "tick",      "group-tag", "people",
    "folder", "calendar", "folder",   "text-file", "search", "telephone", "education",
};

class NodeDelegate : public ui::WrappingDelegate {
public:
    explicit NodeDelegate(TreeModel* model) : WrappingDelegate(model), model_(model) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        WrappingDelegate::initStyleOption(option, index);
        const NodeIcons icons = model_->icons(index);
        option->features |= QStyleOptionViewItem::HasDecoration;
        option->icon = option->state.testFlag(QStyle::State_Selected)
                           ? ui::icon(imageList[icons.selected - firstImage], ui::colors::accent)
                           : ui::icon(imageList[icons.normal - firstImage]);
    }

private:
    const TreeModel* model_;
};

} // namespace

SelectionTree::SelectionTree(const dbf::Table& employees) : model_(new TreeModel(employees, this))
{
    setObjectName("tree");
    setModel(model_);
    setItemDelegate(new NodeDelegate(model_));
    setIconSize({16, 16});
    setIndentation(16);
    // A long name or value wraps within the pane. Rows are measured only as they come into view.
    setWordWrap(true);
    setVerticalScrollMode(ScrollPerItem);
    header()->hide();
    header()->setStretchLastSection(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Rows keep the heights that they were measured at, until they are laid out again.
    connect(header(), &QHeaderView::sectionResized, this, [this] { scheduleDelayedItemsLayout(); });
    connect(this, &QTreeView::clicked, this, &SelectionTree::choose);
    // The second press of a double click brings this screen to the front again, over the window that
    // the first click opened.
    connect(this, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
        if (std::holds_alternative<ShowOverview>(model_->action(index)))
            choose(index);
    });
}

QSize SelectionTree::sizeHint() const
{
    return {std::max(290, minimumSizeHint().width()), 300};
}

QSize SelectionTree::minimumSizeHint() const
{
    // The top-level selections are always the same: they are measured once for each font.
    if (widestSelection_ < 0) {
        const QAbstractItemModel& rows = *model();
        for (int row = 0; row < rows.rowCount(); ++row)
            widestSelection_ = std::max(widestSelection_, sizeHintForIndex(rows.index(row, 0)).width());
    }
    return {widestSelection_ + indentation() + 2 * frameWidth() + verticalScrollBar()->sizeHint().width(),
            QTreeView::minimumSizeHint().height()};
}

void SelectionTree::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        widestSelection_ = -1;
    QTreeView::changeEvent(event);
}

void SelectionTree::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid())
        choose(currentIndex());
    else
        QTreeView::keyPressEvent(event);
}

void SelectionTree::choose(const QModelIndex& index)
{
    emit chosen(model_->action(index));
}

} // namespace tolvenar::browse
