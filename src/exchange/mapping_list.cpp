#include "exchange/mapping_list.h"

#include "ui/boxes.h"
#include "ui/cell_delegate.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QRegularExpressionValidator>

namespace tolvenar::exchange {
namespace {

constexpr QStringView headings[] = {u"目标库字段名称", u"该字段是否需要导入", u"目标库导入序号",
                                    u"Excel表格对应的列号", u"Excel表格导入序号"};

/// Enter goes down the import numbers (closeEditor()), not on to the next cell.
class CellBoxes : public ui::CellDelegate {
public:
    explicit CellBoxes(QObject* parent) : CellDelegate(parent, SubmitModelCache) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override
    {
        auto* box = new ui::TextBox("cell", 10);
        box->setParent(parent);
        if (index.column() == MappingList::ImportNumber)
            box->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]{0,6}"_s), box));
        return box;
    }

    /// A tick answers to a click anywhere in its cell.
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override
    {
        if (index.column() != MappingList::Tick || event->type() != QEvent::MouseButtonRelease ||
            static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return CellDelegate::editorEvent(event, model, option, index);
        const bool ticked = index.data(Qt::CheckStateRole).toBool();
        return model->setData(index, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }
};

} // namespace

class MappingList::Model : public QAbstractTableModel {
public:
    explicit Model(MappingList* list) : QAbstractTableModel(list), list_(list) {}

    void reset(Mapping* mapping)
    {
        beginResetModel();
        mapping_ = mapping;
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() || !mapping_ ? 0 : int(mapping_->rows().size());
    }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : ColumnCount; }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        return role == Qt::DisplayRole && orientation == Qt::Horizontal ? headings[section].toString()
                                                                        : QVariant();
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        const int column = index.column();
        return QAbstractTableModel::flags(index)
            .setFlag(Qt::ItemIsUserCheckable, column == Tick)
            .setFlag(Qt::ItemIsEditable,
                     column == ImportNumber || (column == SheetColumn && sheetColumnsEditable));
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const Mapping::Row& row = mapping_->rows()[index.row()];
        if (index.column() == Tick)
            return role == Qt::CheckStateRole ? row.ticked ? Qt::Checked : Qt::Unchecked : QVariant();
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        switch (index.column()) {
        case Target: return row.target;
        case TargetNumber: return QString::number(row.targetNumber);
        case SheetColumn: return row.sheetColumn;
        default: return QString::number(row.importNumber);
        }
    }

    bool setData(const QModelIndex& index, const QVariant& value, int) override
    {
        const int row = index.row();
        switch (index.column()) {
        case Tick: mapping_->setTicked(row, value.toBool()); break;
        case SheetColumn: mapping_->setSheetColumn(row, value.toString()); break;
        case ImportNumber: mapping_->setImportNumber(row, value.toInt()); break;
        default: return false;
        }
        emit dataChanged(index.siblingAtColumn(Tick), index.siblingAtColumn(ImportNumber));
        if (index.column() == Tick && value.toBool())
            emit list_->ticked();
        return true;
    }

    bool sheetColumnsEditable = false;

private:
    MappingList* list_;
    Mapping* mapping_ = nullptr;
};

MappingList::MappingList() : model_(new Model(this))
{
    setObjectName("Grid_mbk1");
    setModel(model_);
    setItemDelegate(new CellBoxes(this));
    setSelectionMode(SingleSelection);
    setEditTriggers(EditKeyPressed | AnyKeyPressed);
    // Qt's own edit on a click waits for a second click, and drops what is typed meanwhile.
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (index.flags() & Qt::ItemIsEditable && state() != EditingState)
            edit(index);
    });
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(29);
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setSectionResizeMode(Target, QHeaderView::Stretch);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
}

void MappingList::setMapping(Mapping* mapping)
{
    model_->reset(mapping);
}

void MappingList::setSheetColumnsEditable(bool editable)
{
    model_->sheetColumnsEditable = editable;
}

void MappingList::keyPressEvent(QKeyEvent* event)
{
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (isEnter && state() != EditingState)
        goToNextNumber();
    else
        QTableView::keyPressEvent(event);
}

void MappingList::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    QTableView::closeEditor(editor, hint);
    if (const bool byEnter = hint == QAbstractItemDelegate::SubmitModelCache; byEnter)
        goToNextNumber();
}

/// From the last row it goes to none, and from there to the first.
void MappingList::goToNextNumber()
{
    const QModelIndex current = currentIndex();
    if (current.isValid() && current.column() != ImportNumber)
        return;
    selectionModel()->setCurrentIndex(model_->index(current.row() + 1, ImportNumber),
                                      QItemSelectionModel::ClearAndSelect);
}

} // namespace tolvenar::exchange
