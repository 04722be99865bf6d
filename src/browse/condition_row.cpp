/*
 * Holds one item box and, below it, either a text box or a date entry, of which one is shown at a
 * time. The row is driven from outside in the order reset, openItem, openValue and lock, and
 * answers with signals for an item chosen, a value entered and a value settled. Which of the two
 * entries is hidden decides what condition() returns.
 */
#include "browse/condition_row.h"

#include "dbf/queries.h"
#include "store/items.h"
#include "ui/controls.h"
#include "ui/layouts.h"
#include "ui/style_sheet.h"

#include <QEvent>

namespace tolvenar::browse {

using namespace ui;

ConditionRow::ConditionRow(int number, QStringView title)
{
    setObjectName(u"condition%1"_s.arg(number));
    QLabel* itemLabel = styled(label(u"您想浏览的员工项目名称："), Look::Note);
    QLabel* textLabel = styled(label(u"您想浏览的主要内容："), Look::Note);
    // Static, so measured once, on the first row built; the label's text is the same in every row,
    // and the narrower caption below is set to that width to line up the boxes.
    static const int labelWidth = styledSizeHint(itemLabel).width();
    textLabel->setFixedWidth(labelWidth);
    textLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Room for an item name of five characters, and for a number.
    item_->setMinimumWidth(104);
    text_->keepWhole(store::numberWidth);

    QWidget* itemLine = group(Row{itemLabel, grow(item_)});
    textLine_ = group(Row{textLabel, grow(text_)});
    fill(this, Column{label(title), itemLine, textLine_, aligned(date_, Qt::AlignRight)});
    for (QWidget* tight : {static_cast<QWidget*>(this), itemLine, textLine_})
        tight->layout()->setSpacing(3);

    date_->allowAnyMonthAndDay();
    // The caption goes without the closing colon: "浏览条件设定之一：" becomes "浏览条件设定之一".
    date_->setCaption(title.endsWith(u'：') ? title.chopped(1).toString() : title.toString());
    date_->setToolTip(u"月或日为0表示不限"_s);
    // A number given counts as entering the box: the focus may never have left it since the last "确定".
    for (QSpinBox* spinner : {date_->year(), date_->month(), date_->day()})
        spinner->installEventFilter(this);
    connect(date_, &DateSpinners::given, this, &ConditionRow::valueEntered);

    connect(item_, &QComboBox::activated, this, &ConditionRow::itemChosen);
    connect(text_, &ComboBox::entered, this, &ConditionRow::valueEntered);
    connect(text_, &ComboBox::edited, this, &ConditionRow::valueEntered);
    connect(text_, &QComboBox::activated, this, &ConditionRow::settle);
    connect(text_, &ComboBox::left, this, &ConditionRow::settle);
}

Condition ConditionRow::condition() const
{
    // isHidden tells whether the date entry itself was hidden, whereas isVisible would also be
    // false while the window is not on screen. A date row counts as filled as soon as its item is
    // chosen, because its spinners always hold numbers.
    if (date_->isHidden())
        return {item_->value(), text_->value()};
    return {item_->value(),
            {},
            DateParts{date_->year()->value(), date_->month()->value(), date_->day()->value()}};
}

// Locks as well as disables, so that a box enabled later still has to be made writable by openItem
// or openValue.
void ConditionRow::reset(const QStringList& items)
{
    lock();
    item_->setChoices(items);
    text_->setChoices({});
    for (ChoiceBox* box : {item_, static_cast<ChoiceBox*>(text_)}) {
        box->setValue({});
        box->setEnabled(false);
    }
    showDateEntry(false);
}

void ConditionRow::openItem()
{
    item_->setEnabled(true);
    item_->setReadOnly(false);
    // Focus given to the row, as when the panel starts again, lands in the item box.
    setFocusProxy(item_);
}

void ConditionRow::openValue(const dbf::Table& employees, QDate today)
{
    const std::optional<int> column = employees.findColumn(item_->value());
    // An item that is no longer in the table is treated as a memo: free text with nothing on
    // offer. The column is therefore dereferenced only for the Text kind, which needs one that was
    // found.
    const store::ItemKind kind = column ? store::kindOf(employees.column(*column)) : store::ItemKind::Memo;
    text_->setChoices(kind == store::ItemKind::Text ? dbf::distinctValues(employees, *column)
                                                    : QStringList());
    text_->setValue({});
    text_->setEnabled(true);
    text_->setReadOnly(false);

    date_->setDate(today);
    date_->setReadOnly(false);
    showDateEntry(kind == store::ItemKind::Date);
}

void ConditionRow::lock()
{
    item_->setReadOnly(true);
    text_->setReadOnly(true);
    date_->setReadOnly(true);
}

bool ConditionRow::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        emit valueEntered();
    // False lets the spinner still receive the event.
    return false;
}

void ConditionRow::showDateEntry(bool shown)
{
    textLine_->setVisible(!shown);
    date_->setVisible(shown);
}

// Picking from the list and leaving the box both come here. Once the panel has locked the row, the
// read-only test keeps the later leaving from settling it twice.
void ConditionRow::settle()
{
    if (!text_->isReadOnly() && !text_->value().isEmpty())
        emit valueSettled();
}

} // namespace tolvenar::browse
