/*
 * Shows one employee in a fixed stock of boxes that is created once and then handed to the items
 * of whichever table is shown. Slots beyond those in view lie in two overflow panels. prepareFor
 * assigns slots to columns and must come before xs_llzl, which fills the boxes through that
 * assignment. The upper grid changes between two and three slots a row as the width changes,
 * keeping a corner free for the photo.
 */
#include "browse/record_view.h"

#include "store/settings.h"
#include "ui/scrolling.h"

namespace tolvenar::browse {

using namespace ui;

namespace {

/// The slots after these lie in the overflow panels.
constexpr int itemSlotsInView = 28;
constexpr int memoSlotsInView = 4;
constexpr int mostSlotsInARow = 3;
/// A longer name wraps: three slots a row leave little room for captions.
constexpr int captionCharacters = 6;
/// Between a box and the label of the next slot in its row.
constexpr int labelIndent = spacing / 2;

constexpr QStringView moreItemsTip = u"执行后打开更多的自定义操作窗口";

struct FixedSlot {
    QStringView caption;
    const char* box;
    const char* label = "";
};
// In column order, because a value is written to the box at the index of its column.
constexpr FixedSlot fixedSlots[store::fixedItemCount] = {
    {u"员工编号：", "Text19"},
    {u"姓  名：", "Text1"},
    {u"性别：", "Text20"},
    {u"民族：", "Text21"},
    {u"员工类别：", "Text33", "Label16"},
};

/// Slots whose controls are named by a prefix and a number from 1.
struct SlotRun {
    int count;
    const char* box;
    const char* label;
};
// The counts must add up to itemSlotCount (16 + 12 + 8 = 36), as later code indexes the slots up
// to that number. The first two runs make up the 28 in view.
constexpr SlotRun itemRuns[] = {
    {16, "Text_w", "Label_w"}, {12, "Text_wz", "Label_zdy"}, {8, "Text", "Label"}};
// Adds up to memoSlotCount, 4 + 12 = 16; the first run is what the view itself shows.
constexpr SlotRun memoRuns[] = {{4, "Edit", "Label_d"}, {12, "Edit", "Label"}};

QByteArray numbered(const char* prefix, int index)
{
    return prefix + QByteArray::number(index + 1);
}

} // namespace

RecordView::RecordView(const Context& context, QStringView moreMemosTip) : Panel(context, "recordView")
{
    // The order matters: the overlays and both grids take their boxes from the slots, and the body
    // takes its buttons from the overlays.
    createSlots();
    createOverlays(moreMemosTip);
    setBody(card(scrolling(Column{
        itemGrid(),
        aligned(moreItems_->moreButton(), Qt::AlignRight),
        grow(memoGrid(0, memoSlotsInView, 2)),
        aligned(moreMemos_->moreButton(), Qt::AlignRight),
    })));
}

void RecordView::createSlots()
{
    for (const FixedSlot& slot : fixedSlots)
        fixed_.push_back({new Caption(slot.caption, slot.label, captionCharacters),
                          TextBox::readOnly(slot.box, idNumberDigits)});
    for (const SlotRun& run : itemRuns) {
        for (int index = 0; index < run.count; ++index)
            items_.push_back({new Caption({}, numbered(run.label, index), captionCharacters),
                              TextBox::readOnly(numbered(run.box, index), idNumberDigits)});
    }
    for (const SlotRun& run : memoRuns) {
        for (int index = 0; index < run.count; ++index) {
            auto* box =
                withToolTip(new MemoBox(numbered(run.box, index)), u"双击鼠标左键将放大本栏并可打印本栏内容");
            box->setReadOnly(true);
            box->setFocusPolicy(Qt::ClickFocus);
            box->setMinimumHeight(box->fontMetrics().lineSpacing() * 2 + 14);
            // The slot number is captured by value before the box is added, so it is the box's own
            // index. The column is looked up only on the double click and thus follows a later
            // reassignment. Unused boxes are disabled and get no mouse events, so at() finds an
            // entry.
            on(box, &MemoBox::doubleClicked,
               [this, slot = memos_.size()] { emit memoDoubleClicked(columns_.memos.at(slot)); });
            memos_.push_back({Caption::above({}, numbered(run.label, index)), box});
        }
    }
}

void RecordView::createOverlays(QStringView moreMemosTip)
{
    std::vector<Field> fields;
    for (int slot = itemSlotsInView; slot < itemSlotCount; ++slot) {
        items_[slot].box->setMinimumWidth(200);
        fields.push_back({items_[slot].label, items_[slot].box});
    }
    moreItems_ = new OverflowPanel(this, "Cont_gdzdy1", "Command_gdzdy1", Form(2, fields));
    moreMemos_ = new OverflowPanel(this, "Cont_dlzdy1", "Command_dl1",
                                   memoGrid(memoSlotsInView, memoSlotCount - memoSlotsInView, 3));
    // findChild returns the first push button it meets inside the panel, so this name depends on
    // what the panel contains.
    moreItems_->findChild<QPushButton*>()->setObjectName("Command_fh1");
    moreMemos_->findChild<QPushButton*>()->setObjectName("Command_dlfh1");
    withToolTip(moreItems_->moreButton(), moreItemsTip);
    // An empty tip from the caller stands for the general one.
    withToolTip(moreMemos_->moreButton(), moreMemosTip.isEmpty() ? moreItemsTip : moreMemosTip);

    auto* enlargement = new Overlay(this, "enlargement");
    enlargement->setCovering();
    fill(enlargement, withToolTip(enlargedPhoto_, u"双击鼠标将返回原来尺寸"), cardMargin);
    // The enlarged photo lies on an overlay of its own: a double click on the small one shows it,
    // a double click on the large one hides it.
    connect(withToolTip(photo_, u"双击鼠标将放大图像"), &PhotoView::doubleClicked, enlargement,
            &QWidget::show);
    connect(enlargedPhoto_, &PhotoView::doubleClicked, enlargement, &QWidget::hide);
}

QLayout* RecordView::itemGrid()
{
    grid_ = new QGridLayout;
    grid_->setHorizontalSpacing(spacing / 2);
    grid_->setVerticalSpacing(spacing - 2);
    photo_->setFixedSize(photo_->sizeHint());

    // Takes the fixed items that stand before the category, which joins them only if the setting
    // asks for it.
    std::copy_n(fixed_.begin(), store::CategoryColumn, std::back_inserter(gridSlots_));
    const Slot<TextBox>& category = fixed_[store::CategoryColumn];
    if (store::Settings(store()).sfyyyclb_1()) {
        gridSlots_.push_back(category);
    } else {
        // Left out of the grid, these two get no parent from it, so the view adopts them. They
        // stay in fixed_ and are still given values, which remain hidden.
        for (QWidget* unused : std::initializer_list<QWidget*>{category.label, category.box}) {
            unused->setParent(this);
            unused->hide();
        }
    }
    std::copy_n(items_.begin(), itemSlotsInView, std::back_inserter(gridSlots_));
    // Needs the grid and the complete list of slots. slotsInARow_ is still 0, so this first call
    // does lay them out.
    arrange(mostSlotsInARow);
    return grid_;
}

void RecordView::arrange(int slotsInARow)
{
    constexpr int photoRows = 5;
    // Stores the new number and compares the old one, so that a resize without a change of layout
    // costs nothing.
    if (std::exchange(slotsInARow_, slotsInARow) == slotsInARow)
        return;
    clearGrid(grid_);
    // Each slot takes two grid columns, label and box. With three slots a row the photo covers
    // columns 4 and 5.
    grid_->addWidget(photo_, 0, 2 * (slotsInARow - 1), photoRows, 2, Qt::AlignHCenter | Qt::AlignTop);
    int place = 0;
    for (const Slot<TextBox>& slot : gridSlots_) {
        // Leaves the last place of the top rows to the photo. With three a row, places 0 and 1 are
        // used, 2 is skipped, and the next slot goes to place 3; from the sixth row on, all three
        // are filled. One step is enough, since the next place begins a new row.
        if (place / slotsInARow < photoRows && place % slotsInARow == slotsInARow - 1)
            ++place;
        const int row = place / slotsInARow;
        const int column = 2 * (place % slotsInARow);
        slot.label->setIndent(column == 0 ? 0 : labelIndent);
        grid_->addWidget(slot.label, row, column, Qt::AlignRight);
        grid_->addWidget(slot.box, row, column + 1);
        // Only box columns stretch, so labels keep their natural width.
        grid_->setColumnStretch(column + 1, 1);
        ++place;
    }
}

int RecordView::widthFor(int slotsInARow) const
{
    int label = 0;
    for (const Slot<TextBox>& slot : gridSlots_) {
        // The indent depends on the present layout. It is taken off here and added below for the
        // layout asked about, so the answer does not vary with the current one. Hidden labels
        // claim no room.
        if (!slot.label->isHidden())
            label = std::max(label, slot.label->sizeHint().width() - std::max(slot.label->indent(), 0));
    }
    const int box = gridSlots_.front().box->minimumSizeHint().width();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Three slots make six grid columns and so five gaps, and two labels with an indent; two slots
    // make three gaps and one indent.
    return slotsInARow * (label + box) + (slotsInARow - 1) * labelIndent +
           (2 * slotsInARow - 1) * grid_->horizontalSpacing() + 2 * (cardMargin + 1) + scrollBar;
}

int RecordView::roomyWidth() const
{
    return widthFor(mostSlotsInARow);
}

QSize RecordView::minimumSizeHint() const
{
    // Based on the narrower layout, so that the view can shrink past the point where it changes
    // from three slots to two.
    return {widthFor(mostSlotsInARow - 1), Panel::minimumSizeHint().height()};
}

void RecordView::resizeEvent(QResizeEvent* event)
{
    // Rather than squeeze three boxes a row, it shows two.
    arrange(width() >= widthFor(mostSlotsInARow) ? mostSlotsInARow : mostSlotsInARow - 1);
    Panel::resizeEvent(event);
}

Item RecordView::memoGrid(int first, int count, int columns) const
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(cardMargin);
    grid->setVerticalSpacing(spacing / 2);
    // Labels and boxes take alternate grid rows. With first 4 and three columns, place 4 is slot
    // 8: its label lies in row 2, column 1, and its box in row 3.
    for (int place = 0; place < count; ++place) {
        const Slot<MemoBox>& slot = memos_[first + place];
        const int row = 2 * (place / columns);
        grid->addWidget(slot.label, row, place % columns);
        grid->addWidget(slot.box, row + 1, place % columns);
        grid->setColumnStretch(place % columns, 1);
    }
    return grid;
}

void RecordView::prepareFor(const dbf::Table& employees)
{
    // Slots are handed out anew only when the columns differ; the boxes are emptied either way,
    // since old values may belong to another table.
    if (employees.columns() != assignedFor_)
        assignSlots(employees);
    clear();
}

void RecordView::assignSlots(const dbf::Table& employees)
{
    assignedFor_ = employees.columns();
    columns_ = slotColumns(employees);

    // Unused slots vanish, except the first alwaysShown ones, which stay as disabled, empty boxes.
    // No item slot is kept that way, but the four memo slots in view are.
    const auto assign = [&](const auto& places, const std::vector<int>& columns, size_t alwaysShown) {
        for (size_t slot = 0; slot < places.size(); ++slot) {
            const bool used = slot < columns.size();
            places[slot].label->setText(used ? employees.column(columns[slot]).name + u"："_s : QString());
            places[slot].label->setVisible(used || slot < alwaysShown);
            places[slot].box->setVisible(used || slot < alwaysShown);
            places[slot].box->setEnabled(used);
        }
    };
    assign(items_, columns_.singleLine, 0);
    assign(memos_, columns_.memos, memoSlotsInView);

    // An open panel would otherwise go on showing slots that now have other items or none.
    moreItems_->hide();
    moreMemos_->hide();
    moreItems_->moreButton()->setVisible(std::ssize(columns_.singleLine) > itemSlotsInView);
    moreMemos_->moreButton()->setVisible(std::ssize(columns_.memos) > memoSlotsInView);
}

void RecordView::xs_llzl(const dbf::Table& employees, int row)
{
    for (int column = 0; column < store::fixedItemCount; ++column)
        fixed_[column].box->setValue(employees.text(row, column));
    // Runs over the assigned columns, not the slots. Unused boxes are not touched here and rely on
    // prepareFor having emptied them.
    for (size_t slot = 0; slot < columns_.singleLine.size(); ++slot)
        items_[slot].box->setValue(employees.text(row, columns_.singleLine[slot]));
    for (size_t slot = 0; slot < columns_.memos.size(); ++slot)
        memos_[slot].box->setValue(employees.text(row, columns_.memos[slot]));
    showPhoto(store().photos().find({employees, row}));
}

void RecordView::clear()
{
    const auto empty = [](const auto& places) {
        for (const auto& slot : places)
            slot.box->setValue({});
    };
    empty(fixed_);
    empty(items_);
    empty(memos_);
    showPhoto({});
}

void RecordView::showPhoto(const QString& path)
{
    photo_->setPicture(path, store().photos().placeholder());
    // No placeholder is passed for the large picture.
    enlargedPhoto_->setPicture(path);
}

} // namespace tolvenar::browse
