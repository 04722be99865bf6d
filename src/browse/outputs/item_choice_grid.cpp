/*
 * Shows one line per item with a tick box and an order number box, and gives the whole back as an
 * ItemChoice. lines_ runs parallel to the table rows, so an index serves for both. A tick by the
 * clerk is only announced through ticked, and whoever listens supplies the number by
 * setOrderNumber; taking a tick away clears the number here.
 */
#include "browse/outputs/item_choice_grid.h"

#include "ui/boxes.h"
#include "ui/controls.h"
#include "ui/layouts.h"
#include "ui/whole_text.h"

#include <QHeaderView>

namespace tolvenar::browse {

using namespace ui;

ItemChoiceGrid::ItemChoiceGrid(const ItemChoice& choice) : QTableWidget(int(choice.size()), 3)
{
    setObjectName("items");
    setHorizontalHeaderLabels({u"项目名称"_s, u"请选择"_s, u"顺序号"_s});
    horizontalHeaderItem(0)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setDefaultSectionSize(110);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Has to follow the call for all sections, which would otherwise make the name column fixed
    // again.
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->hide();
    // A long name wraps, and its line grows to hold it.
    wrapCells(this, 32);
    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers);
    // Tab then passes the focus on between widgets instead of moving from cell to cell.
    setTabKeyNavigation(false);
    setShowGrid(false);
    setAlternatingRowColors(true);
    setVerticalScrollMode(ScrollPerPixel);

    for (const ChoiceRow& entry : choice)
        addLine(entry);
    // The whole of a name or of a tick box's cell is easier to hit than the box.
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int column) {
        // click() acts like the clerk's own click and emits clicked, so the line gets its number;
        // setChecked would not. The number column is left out, as a click there is meant for its
        // box.
        if (column < 2)
            lines_[row].tick->click();
    });
}

void ItemChoiceGrid::addLine(const ChoiceRow& entry)
{
    // Taken before the push, this is the row of the new line. The constructor made the table with
    // one row per entry, so the row already exists.
    const int row = int(lines_.size());
    QCheckBox* tick = checkBox({}, u"tick%1"_s.arg(entry.item).toUtf8().constData());
    tick->setAccessibleName(entry.item);
    tick->setChecked(entry.isTicked);
    auto* orderNumber = new TextBox(u"order%1"_s.arg(entry.item).toUtf8().constData(), orderNumberWidth);
    orderNumber->setAlignment(Qt::AlignCenter);
    orderNumber->setFixedWidth(88);
    orderNumber->setValue(entry.orderNumber);
    lines_.push_back({entry.item, tick, orderNumber});

    setItem(row, 0, new QTableWidgetItem(entry.item));
    setCellWidget(row, 1, group(Row{stretch, tick, stretch}));
    setCellWidget(row, 2, group(Row{stretch, orderNumber, stretch}));
    for (QWidget* box : std::initializer_list<QWidget*>{tick, orderNumber})
        box->installEventFilter(this);

    // clicked, unlike toggled, stays silent when the program sets the box, so neither the initial
    // tick nor untick comes back through here.
    connect(tick, &QCheckBox::clicked, this, [this, row](bool isTicked) {
        if (isTicked)
            emit ticked(row);
        else
            untick(row);
    });
}

// Brings the line of a box that gets the focus into view, for instance when the clerk tabs beyond
// the visible rows. Each event still goes to the base class, which has filtering of its own to do.
bool ItemChoiceGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        const auto line = std::ranges::find_if(
            lines_, [&](const Line& one) { return one.tick == watched || one.orderNumber == watched; });
        if (line != lines_.end())
            scrollToItem(item(int(line - lines_.begin()), 0));
    }
    return QTableWidget::eventFilter(watched, event);
}

// Lists every line in grid order, ticked or not, with the order number as typed.
ItemChoice ItemChoiceGrid::choice() const
{
    ItemChoice choice;
    for (const Line& line : lines_)
        choice.push_back({line.item, line.tick->isChecked(), line.orderNumber->value()});
    return choice;
}

// The row must be one of the grid's lines; it is not checked.
void ItemChoiceGrid::setOrderNumber(int row, qsizetype number)
{
    lines_[row].orderNumber->setValue(QString::number(number));
}

void ItemChoiceGrid::untick(int row)
{
    lines_[row].tick->setChecked(false);
    lines_[row].orderNumber->clear();
}

// Unticking also clears numbers typed into lines that were never ticked.
void ItemChoiceGrid::startOver()
{
    for (int row = 0; row < rowCount(); ++row)
        untick(row);
    scrollToTop();
}

} // namespace tolvenar::browse
