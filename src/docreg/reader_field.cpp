/*
 * Shows the sign-off column of a document as a grid of names and dates, and turns the grid back
 * into that column's text. ReaderRows holds the cells, ReaderGrid moves focus and editing through
 * them, and ReaderDelegate makes the editors. The delegate and ReaderField share one list of
 * names: the field refills it from the document shown or from the stored register, and the
 * delegate adds new names as they are entered. takeDefaults() sets the reader count up to which
 * rows are filled, so before its first call no blank rows are added.
 */
#include "docreg/reader_field.h"

#include "docreg/register.h"
#include "ui/boxes.h"
#include "ui/cell_delegate.h"
#include "ui/controls.h"
#include "ui/layouts.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QTableView>

namespace tolvenar::docreg {

using namespace ui;

namespace {

constexpr int rowHeight = 28;

/// A name is typed or picked, and is then on offer for the other rows; a date is typed.
class ReaderDelegate : public CellDelegate {
public:
    ReaderDelegate(QStringList& names, QObject* parent) : CellDelegate(parent), names_(names) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override
    {
        constexpr int longestName = 60;

        if (index.column() == ReaderRows::Name) {
            auto* name = new ComboBox("readerName", longestName, names_);
            // The editor must be a child of the given parent to appear inside the grid; the date
            // box below gets it through its constructor.
            name->setParent(parent);
            return name;
        }
        auto* date = new QLineEdit(parent);
        date->setObjectName("readerDate");
        date->setPlaceholderText(u"年.月.日"_s);
        date->setContextMenuPolicy(Qt::PreventContextMenu);
        return date;
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        CellDelegate::setModelData(editor, model, index);
        // Read back from the model because setData() trims the text. The list thus gets the name
        // as the grid holds it, and a repeated name is not added twice.
        const QString text = index.data().toString();
        if (index.column() == ReaderRows::Name && !text.isEmpty() && !names_.contains(text))
            names_.append(text);
    }

private:
    QStringList& names_;
};

/// Tab walks into the grid, through its cells and out again, as it does through the slip's other boxes, and
/// Enter walks with it between the cells. Shift+Tab comes back in at the last cell.
class ReaderGrid : public QTableView {
public:
    ReaderGrid(ReaderRows* rows, QStringList& names)
    {
        setObjectName("Grid1");
        setModel(rows);
        setItemDelegate(new ReaderDelegate(names, this));
        setSelectionMode(NoSelection);
        // With tab navigation on, focusNextPrevChild() would act as a key press inside the grid,
        // and closeEditor() could not leave it that way.
        setTabKeyNavigation(false);
        verticalHeader()->hide();
        verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        // Qualified because QTableView has a rowHeight() of its own, which hides the constant.
        verticalHeader()->setDefaultSectionSize(docreg::rowHeight);
        horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        horizontalHeader()->setSectionsClickable(false);
    }

    QSize sizeHint() const override { return {300, 3 * docreg::rowHeight}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

    void editAt(const QModelIndex& index)
    {
        // edit() opens an editor even when no trigger is set, so a read-only grid has to be
        // stopped here. A grid without rows yields an invalid index.
        if (editTriggers() == NoEditTriggers || !index.isValid())
            return;
        setCurrentIndex(index);
        if (state() != EditingState)
            edit(index);
    }

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QTableView::focusInEvent(event);
        if (event->reason() == Qt::TabFocusReason)
            editAt(model()->index(0, 0));
        else if (event->reason() == Qt::BacktabFocusReason)
            editAt(model()->index(model()->rowCount() - 1, ReaderRows::ColumnCount - 1));
    }

    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override
    {
        // Worked out before the base call, which can move the current index. With 8 rows the last
        // cell is row 7, column 1; going forwards from there, the base would wrap around to the
        // first cell, so it gets NoHint and the focus moves on instead.
        const QModelIndex last = model()->index(model()->rowCount() - 1, ReaderRows::ColumnCount - 1);
        const bool forwards = hint == QAbstractItemDelegate::EditNextItem && currentIndex() == last;
        const bool backwards =
            hint == QAbstractItemDelegate::EditPreviousItem && currentIndex() == model()->index(0, 0);
        QTableView::closeEditor(editor, forwards || backwards ? QAbstractItemDelegate::NoHint : hint);
        if (forwards || backwards)
            focusNextPrevChild(forwards);
    }
};

} // namespace

ReaderField::ReaderField() : SlipField(column_names::signOff), countLabel_(label(u"共    人", "Label_ybrs1"))
{
    auto* grid = new ReaderGrid(rows_, names_);
    grid_ = grid;
    connect(grid, &QTableView::clicked, grid, &ReaderGrid::editAt);
    countLabel_->setToolTip(u"说明：如果实际人数与此处人数不符，请在【设置】中修改。"_s);
    fill(this, Row{grow(grid_), styled(countLabel_, Look::Note), gap(spacing)}, 2);
    setFocusProxy(grid_);
}

void ReaderField::display(const Document& document)
{
    const Readers readers = readersIn(document.texts.value(column()));
    names_.clear();
    for (const Reader& reader : readers) {
        if (!reader.name.isEmpty())
            names_.append(reader.name);
    }
    ybz_zkxccx1(readers);
}

void ReaderField::read(Document& document) const
{
    document.texts[column()] = signOffText(rows_->readers());
}

void ReaderField::clear()
{
    rows_->reset({}, 0);
}

void ReaderField::setEditable(bool editable)
{
    // NoEditTriggers is also what editAt() takes as the sign of a read-only grid.
    grid_->setEditTriggers(editable ? QTableView::EditKeyPressed | QTableView::AnyKeyPressed
                                    : QTableView::NoEditTriggers);
    setLook(grid_, editable ? Look::Plain : Look::ReadOnly);
}

void ReaderField::takeDefaults(const SlipDefaults& defaults)
{
    // Must be set before the rows are rebuilt, which pads up to it: a count of 8 gives 8 blank
    // rows.
    readerCount_ = defaults.basic.mrvs_yfrsqjbl1;
    countLabel_->setText(u"共%1人"_s.arg(readerCount_));
    ybz_zkxccx1({});
}

void ReaderField::startRegistration(const dbf::Table& stored)
{
    names_ = latestReaderNames(stored);
    ybz_zkxccx1({});
}

} // namespace tolvenar::docreg
