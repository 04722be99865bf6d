/*
 * Lets the user pick an item and a value, and filters employee rows by them. Choosing an item
 * brings the value box for its kind to the top of a stack: a list of values, a free text or a
 * date. That top box is also the state from which rowsInRange() chooses its comparison, so it must
 * change along with the item. valueGiven() tells listeners that there is a new value to filter by.
 */
#include "records/range_panel.h"

#include "dbf/queries.h"
#include "records/employee_search.h"

#include <QStackedWidget>

namespace tolvenar::records {
namespace {

// In text_ this entry means no narrowing: rowsInRange() then returns all named rows.
const QString everybody = u"全部员工"_s;

} // namespace

using namespace ui;

RangePanel::RangePanel(const Context& context, const dbf::Table& employees)
    : Panel(context), value_(new QStackedWidget)
{
    constexpr int longestValue = 100;

    item_->setChoices(dbf::namesOf(employees.columns()));
    text_->learning()->lineEdit()->setMaxLength(longestValue);
    memo_->setMaxLength(longestValue);
    date_->setAccessibleName(u"项目的具体内容"_s);
    value_->addWidget(text_);
    value_->addWidget(memo_);
    value_->addWidget(date_);
    value_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setBody(Column{u"范围依据的项目：", item_, u"项目的具体内容：", value_});

    // Qt emits activated() only for a choice by the user, so setting the index in reset() does not
    // lead to chooseItem().
    on(item_, &QComboBox::activated, &RangePanel::chooseItem);
    on(date_, &DatePicker::given, &RangePanel::valueGiven);
    // An emptied box is taken as a value still being typed and is not announced.
    on(text_, &ComboBox::edited, [this] {
        if (!text_->value().isEmpty())
            emit valueGiven();
    });
    on(memo_, &QLineEdit::textEdited, [this] {
        if (!memo_->value().isEmpty() && memo_->value() != everybody)
            emit valueGiven();
    });
    reset();
}

void RangePanel::reset()
{
    // This blocks the panel's own signals, not those of the boxes: their handlers still run, but
    // valueGiven() does not get out.
    const QSignalBlocker silence(this);
    item_->setCurrentIndex(store::NumberColumn);
    text_->setChoices({everybody});
    text_->setValue(everybody);
    date_->setDate(clock().today());
    value_->setCurrentWidget(text_);
    // Off until chooseItem() has put the fitting box on top.
    value_->setEnabled(false);
}

void RangePanel::chooseItem()
{
    const dbf::Table employees = store().employees();
    const int column = employees.columnIndex(item_->value());
    switch (store::kindOf(employees.column(column))) {
    case store::ItemKind::Text:
        // The list is rebuilt from the present table at each choice, with the entry for everybody
        // first.
        text_->setChoices(QStringList{everybody} + dbf::distinctValues(employees, column));
        text_->setValue(everybody);
        value_->setCurrentWidget(text_);
        break;
    case store::ItemKind::Memo:
        memo_->setValue(everybody);
        value_->setCurrentWidget(memo_);
        break;
    // A date has no entry for everybody: once this box is on top, rowsInRange() keeps only rows
    // with its date, which is today's after a reset until another is picked.
    case store::ItemKind::Date: value_->setCurrentWidget(date_); break;
    }
    value_->setEnabled(true);
}

dbf::Rows RangePanel::rowsInRange(const dbf::Table& employees) const
{
    // Looked up by name in the table passed in, which need not be the one the choices came from.
    const int column = employees.columnIndex(item_->value());
    dbf::Rows rows = namedRows(employees);
    if (value_->currentWidget() == date_)
        std::erase_if(rows,
                      [&, date = date_->date()](int row) { return employees.date(row, column) != date; });
    else if (value_->currentWidget() == memo_)
        rows = containing(memo_->value(), employees, column, std::move(rows));
    else if (text_->value() != everybody)
        rows = equalTo(text_->value(), employees, column, std::move(rows));
    return rows;
}

} // namespace tolvenar::records
