/*
 * Turns nested items into Qt layouts from the inside out: a braced list becomes one layout as its
 * constructor runs, and that layout is an item of the next one out. The widgets get their parent
 * when fill() sets the outermost layout on a widget. Forms use two grid columns, label and box,
 * for each column of the form. The flowing form places the same widgets anew when its width calls
 * for another number of columns.
 */
#include "ui/layouts.h"

#include "ui/controls.h"

namespace tolvenar::ui {
namespace {

template <typename Layout>
Layout* newLayout()
{
    auto* layout = new Layout;
    layout->setContentsMargins({});
    layout->setSpacing(spacing);
    return layout;
}

template <typename Box>
Box* boxOf(const std::vector<Item>& items)
{
    Box* box = newLayout<Box>();
    for (const Item& item : items)
        item.addTo(box);
    return box;
}

QGridLayout* gridOf(int columns, const std::vector<Item>& items)
{
    auto* grid = newLayout<QGridLayout>();
    for (int place = 0; const Item& item : items) {
        item.addTo(grid, place / columns, place % columns);
        ++place;
    }
    for (int column = 0; column < columns; ++column)
        grid->setColumnStretch(column, 1);
    return grid;
}

void placeFields(QGridLayout* grid, int columns, const std::vector<Field>& fields)
{
    int place = 0;
    for (const Field& field : fields) {
        // A field too wide for what is left of its row starts the next one. With 3 columns, place
        // 2 and span 2, 2 + 2 > 3 moves the place to 3, the start of row 1.
        if (place % columns + field.span > columns)
            place += columns - place % columns;
        if (auto* caption = qobject_cast<QLabel*>(field.label.widget()))
            caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        field.label.addTo(grid, place / columns, place % columns * 2);
        // Column 1 of the form has its label in grid column 2 and its box in 3. A box of span 2
        // covers 3 grid columns, as it also takes the label and box columns of its neighbour.
        field.box.addTo(grid, place / columns, place % columns * 2 + 1, field.span * 2 - 1);
        place += field.span;
    }
    for (int column = 0; column < columns; ++column)
        grid->setColumnStretch(column * 2 + 1, 1);
}

QGridLayout* newFormLayout()
{
    auto* grid = newLayout<QGridLayout>();
    // A label ends in a colon, which parts it from its box.
    grid->setHorizontalSpacing(spacing - 2);
    return grid;
}

QGridLayout* formOf(int columns, const std::vector<Field>& fields)
{
    QGridLayout* grid = newFormLayout();
    placeFields(grid, columns, fields);
    return grid;
}

} // namespace

Item::Item(const char16_t* text) : widget_(label(text)) {}

void Item::addTo(QBoxLayout* box) const
{
    if (widget_) {
        box->addWidget(widget_, share_, alignment_);
    } else if (layout_) {
        box->addLayout(layout_, share_);
        // The alignment can be set only after the layout has been added, since the box looks it up
        // among its items.
        box->setAlignment(layout_, alignment_);
    } else if (share_ > 0) {
        box->addStretch(share_);
    } else {
        box->addSpacing(pixels_);
    }
}

void Item::addTo(QGridLayout* grid, int row, int column, int columnSpan) const
{
    if (widget_)
        grid->addWidget(widget_, row, column, 1, columnSpan, alignment_);
    else if (layout_)
        grid->addLayout(layout_, row, column, 1, columnSpan, alignment_);
    // In a grid a share goes to the whole row, not to the column.
    if (share_ > 0)
        grid->setRowStretch(row, share_);
}

Item grow(Item item, int share)
{
    item.share_ = share;
    return item;
}

Item gap(int pixels)
{
    Item item;
    item.pixels_ = pixels;
    return item;
}

Item aligned(Item item, Qt::Alignment alignment)
{
    item.alignment_ = alignment;
    return item;
}

Row::Row(const std::vector<Item>& items) : Item(boxOf<QHBoxLayout>(items)) {}

Column::Column(const std::vector<Item>& items) : Item(boxOf<QVBoxLayout>(items)) {}

Grid::Grid(int columns, const std::vector<Item>& items) : Item(gridOf(columns, items)) {}

Form::Form(int columns, const std::vector<Field>& fields) : Item(formOf(columns, fields)) {}

FlowingForm::FlowingForm(int mostColumns, std::vector<Field> fields, int leastBox)
    : fields_(std::move(fields)), mostColumns_(mostColumns), leastBox_(leastBox), grid_(newFormLayout())
{
    setLayout(grid_);
    arrange(mostColumns_);
}

QSize FlowingForm::minimumSizeHint() const
{
    // What stands beside the form gives way first.
    return {widthFor(fewestColumns()), QWidget::minimumSizeHint().height()};
}

void FlowingForm::resizeEvent(QResizeEvent* event)
{
    // There are two arrangements and none between: a form of at most 4 columns shows either 4 or
    // 2.
    arrange(width() >= widthFor(mostColumns_) ? mostColumns_ : fewestColumns());
    QWidget::resizeEvent(event);
}

int FlowingForm::widthFor(int columns) const
{
    int widestLabel = 0;
    for (const Field& field : fields_)
        widestLabel = std::max(widestLabel, field.label.widget()->sizeHint().width());
    // Between n labels and n boxes lie 2n - 1 gaps. With labels of 60, boxes of 100 and gaps of 6,
    // three columns need 3 * 160 + 5 * 6 = 510.
    return columns * (widestLabel + leastBox_) + (2 * columns - 1) * grid_->horizontalSpacing();
}

void FlowingForm::arrange(int columns)
{
    // Stores the new number and compares the old one, so a resize that changes nothing places
    // nothing. `columns_` starts at 0, which lets the constructor's call through.
    if (std::exchange(columns_, columns) == columns)
        return;
    clearGrid(grid_);
    // More rows stand closer together.
    grid_->setVerticalSpacing(columns < mostColumns_ ? spacing / 2 : spacing);
    placeFields(grid_, columns, fields_);
}

void clearGrid(QGridLayout* grid)
{
    // takeAt() hands over the layout item, which must be deleted here; the widget in it lives on.
    while (QLayoutItem* place = grid->takeAt(0))
        delete place;
    // The grid keeps its column count when emptied. A stretch left on a column no longer used
    // would go on taking width from the others.
    for (int column = 0; column < grid->columnCount(); ++column)
        grid->setColumnStretch(column, 0);
}

void fill(QWidget* widget, const Item& body, int margin)
{
    // A body that is a layout is used as it is; a widget or text is first put in a column of its
    // own.
    QLayout* layout = body.layout_ ? body.layout_ : boxOf<QVBoxLayout>({body});
    layout->setContentsMargins(margin, margin, margin, margin);
    widget->setLayout(layout);
}

QWidget* group(const Item& body, int margin)
{
    auto* widget = new QWidget;
    fill(widget, body, margin);
    return widget;
}

QFrame* card(const Item& body)
{
    auto* frame = styled(new QFrame, Look::Card);
    fill(frame, body, cardMargin);
    return frame;
}

QFrame* card(QStringView title, const Item& body)
{
    return card(Column{section(title), grow(body)});
}

} // namespace tolvenar::ui
