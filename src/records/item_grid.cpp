/*
 * Shows an ItemSheet as a table of three columns, the last of which is typed in place. The model
 * reads the sheet afresh for each cell; typed text goes from the delegate's editor through
 * changeSheet() into ItemSheet::enter(), which may refuse it. Memo items are not edited here: a
 * double click, F2 or Space emits memoRequested instead. When the current cell changes, it is
 * steered to the value column, and lineEntered tells which line was reached.
 */
#include "records/item_grid.h"

#include "ui/boxes.h"
#include "ui/guard.h"
#include "ui/theme.h"
#include "ui/whole_text.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>

namespace tolvenar::records {
namespace {

enum GridColumn { NumberCell, NameCell, ValueCell, CellCount };

bool isEnter(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

/// Headings that go on over further lines, so that an item's name is read whole however long it is.
class WrappingHeader : public QHeaderView {
public:
    WrappingHeader() : QHeaderView(Qt::Horizontal) { setTextElideMode(Qt::ElideNone); }

    /// As high as the heading of most lines at the widths that the sections now have.
    QSize sizeHint() const override
    {
        QSize hint = QHeaderView::sizeHint();
        for (int section = 0; section < count(); ++section)
            hint.setHeight(std::max(hint.height(), sectionSizeFromContents(section).height()));
        return hint;
    }

protected:
    // Measures the heading wrapped to the section's present width, which the base class does not
    // do. Without a model, a text or any room for one, the base size stands.
    QSize sectionSizeFromContents(int section) const override
    {
        QSize size = QHeaderView::sectionSizeFromContents(section);
        if (!model())
            return size;
        QStyleOptionHeader option;
        initStyleOption(&option);
        option.rect = {0, 0, sectionSize(section), size.height()};
        // The style's margins take part of the section, so the text is wrapped to the label's
        // width and not to the section's.
        const int room = style()->subElementRect(QStyle::SE_HeaderLabel, &option, this).width();
        const QString text = model()->headerData(section, orientation()).toString();
        if (room <= 0 || text.isEmpty())
            return size;
        const QFontMetrics metrics = fontMetrics();
        const int lines =
            metrics.boundingRect(QRect(0, 0, room, QWIDGETSIZE_MAX), Qt::TextWrapAnywhere, text).height();
        // Swaps the one line counted in the base height for the wrapped text. With a base of 24, a
        // line of 16 and three lines making 48, the result is 24 - 16 + 48 = 56.
        size.setHeight(std::max(size.height(), size.height() - metrics.height() + lines));
        return size;
    }
};

} // namespace

class ItemGrid::Model : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void reset(ItemSheet newSheet)
    {
        // The reset makes the view drop its current cell and any open editor, which would
        // otherwise point at lines of the old sheet.
        beginResetModel();
        sheet = std::move(newSheet);
        endResetModel();
    }

    bool holdsMemos() const { return sheet.item() && sheet.item()->type == dbf::Type::Memo; }

    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : sheet.lineCount();
    }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : CellCount; }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        // Only the value column of a writable sheet can be typed in. Memos are kept out here, so
        // the edit triggers never open a one-line editor on them.
        return QAbstractTableModel::flags(index).setFlag(Qt::ItemIsEditable, index.column() == ValueCell &&
                                                                                 !readOnly && !holdsMemos());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        constexpr int memoPreview = 80;

        const int line = index.row();
        // Changed values are coloured only while the grid is writable; in a read-only grid they
        // look like the rest.
        if (role == Qt::ForegroundRole && index.column() == ValueCell && !readOnly && sheet.isChanged(line))
            return ui::colors::accent;
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        switch (index.column()) {
        case NumberCell: return sheet.key(line).number();
        case NameCell: return sheet.key(line).name();
        default:
            // Cuts before simplifying, so that a long memo is not processed whole for each
            // repaint. Line breaks then become single spaces and the preview stays on one line.
            return holdsMemos() ? u"[备注] "_s + sheet.text(line).left(memoPreview).simplified()
                                : sheet.text(line);
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal)
            return {};
        // The style takes the heading's wrapping from here, and only from here.
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWrapAnywhere);
        if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
            return {};
        return QStringList{u"员工编号"_s, u"姓    名"_s, sheet.item() ? sheet.item()->name : u"项目名称"_s}
            .value(section);
    }

    // ItemGrid sets these two directly. Except for reset(), the model announces no change, so
    // whoever alters them must also repaint the view.
    ItemSheet sheet;
    bool readOnly = true;
};

class ItemGrid::Delegate : public ui::WholeTextDelegate {
public:
    Delegate(ItemGrid* grid, ui::Desk& desk) : WholeTextDelegate(grid), grid_(grid), desk_(desk) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        // Needs a chosen item. flags() does not test for one, so the grid has to stay read-only
        // while the sheet has no column.
        const dbf::Column& item = *grid_->sheet().item();
        const bool isDate = item.type == dbf::Type::Date;
        auto* box = new ui::TextBox("cell", isDate ? 0 : item.width);
        box->setParent(parent);
        if (isDate)
            box->setPlaceholderText(u"年.月.日"_s);
        return box;
    }

    // Goes round the model and writes to the sheet through the grid. The outcome is left in
    // accepted_, since this function can return nothing to eventFilter().
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        const QString typed = static_cast<QLineEdit*>(editor)->text();
        accepted_ = ui::attempt(
            desk_, [&] { grid_->changeSheet([&](ItemSheet& sheet) { sheet.enter(index.row(), typed); }); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!isEnter(event))
            return QStyledItemDelegate::eventFilter(watched, event);
        // A refused text stays in its box, to be put right.
        auto* editor = static_cast<QWidget*>(watched);
        // The view answers this signal at once by calling setModelData(), so accepted_ already
        // holds the outcome for this text on the next line.
        emit commitData(editor);
        if (accepted_) {
            emit closeEditor(editor);
            grid_->moveToNextLine();
        }
        return true;
    }

private:
    ItemGrid* grid_;
    ui::Desk& desk_;
    // Mutable because setModelData() is const. It is meaningful only straight after a commit.
    mutable bool accepted_ = false;
};

ItemGrid::ItemGrid(const char* name, ui::Desk& desk) : model_(new Model(this))
{
    setObjectName(name);
    setModel(model_);
    setItemDelegate(new Delegate(this, desk));
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(DoubleClicked | SelectedClicked | EditKeyPressed | AnyKeyPressed);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setAlternatingRowColors(true);
    setHorizontalHeader(new WrappingHeader);
    // The heading's lines follow the width of its column.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { updateGeometries(); });
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(28);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setDefaultSectionSize(120);
    horizontalHeader()->setStretchLastSection(true);
    // The signal comes for a double click in any column; requestMemo() drops it unless the item is
    // a memo and the grid is writable.
    connect(this, &QAbstractItemView::doubleClicked, this, &ItemGrid::requestMemo);
}

const ItemSheet& ItemGrid::sheet() const
{
    return model_->sheet;
}

void ItemGrid::setSheet(ItemSheet sheet)
{
    model_->reset(std::move(sheet));
    // The heading names another item, and takes the lines that it needs at once.
    updateGeometries();
    scrollToTop();
}

void ItemGrid::changeSheet(const std::function<void(ItemSheet&)>& change)
{
    // No reset is announced, so the current cell and an open editor survive, and repainting is
    // enough because data() reads the sheet anew. That holds only while the number of lines stays
    // the same. If the change throws, the exception passes on to the caller.
    change(model_->sheet);
    viewport()->update();
}

void ItemGrid::setReadOnly(bool readOnly)
{
    model_->readOnly = readOnly;
    viewport()->update();
}

void ItemGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (!current.isValid())
        return;
    // Wherever on a line the clerk clicks, typing goes to its value.
    if (current.column() != ValueCell)
        setCurrentIndex(current.siblingAtColumn(ValueCell));
    else
        emit lineEntered(current.row());
}

void ItemGrid::keyPressEvent(QKeyEvent* event)
{
    if (isEnter(event))
        moveToNextLine();
    else if (model_->holdsMemos() && (event->key() == Qt::Key_F2 || event->key() == Qt::Key_Space))
        requestMemo(currentIndex());
    else
        QTableView::keyPressEvent(event);
}

void ItemGrid::requestMemo(const QModelIndex& index)
{
    if (index.isValid() && model_->holdsMemos() && !model_->readOnly)
        emit memoRequested(index.row());
}

void ItemGrid::moveToNextLine()
{
    if (sheet().lineCount() > 0)
        setCurrentIndex(model_->index((currentIndex().row() + 1) % sheet().lineCount(), ValueCell));
}

} // namespace tolvenar::records
