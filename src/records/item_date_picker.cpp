#include "records/item_date_picker.h"

#include "core/text.h"
#include "ui/theme.h"

#include <QLineEdit>

namespace tolvenar::records {

ItemDatePicker::ItemDatePicker(const char* name, const Clock& clock)
    : DatePicker(name, clock.today()), clock_(clock)
{
    setValue({});
    connect(this, &QDateEdit::dateChanged, this, &ItemDatePicker::touch);
    connect(lineEdit(), &QLineEdit::textEdited, this, &ItemDatePicker::touch);
}

QDate ItemDatePicker::value() const
{
    return untouched_.value_or(shownDate() == clock_.today() ? QDate() : shownDate());
}

void ItemDatePicker::setValue(QDate date)
{
    const QSignalBlocker silence(this);
    showDate(date.isValid() ? date : clock_.today());
    untouched_ = date;
    showWhetherEmpty();
}

void ItemDatePicker::entryEnded(Entry entry)
{
    if (entry == Entry::Emptied) {
        setValue({});
        return;
    }
    // Only the today that stands for an empty date means none: a date typed whole is the clerk's, today's
    // too.
    if (entry == Entry::Typed)
        untouched_ = shownDate();
    showWhetherEmpty();
}

void ItemDatePicker::focusInEvent(QFocusEvent* event)
{
    // Past midnight the picker would show yesterday, and picking yesterday would go unnoticed.
    if (untouched_ == QDate() && shownDate() != clock_.today())
        setValue({});
    DatePicker::focusInEvent(event);
}

void ItemDatePicker::touch()
{
    untouched_.reset();
    showWhetherEmpty();
}

void ItemDatePicker::showWhetherEmpty()
{
    // What is being typed is the clerk's, whatever it will come to.
    const bool empty = !isEntering() && !value().isValid();
    if (std::exchange(shownAsEmpty_, empty) == empty)
        return;
    ui::setLook(this, empty ? ui::Look::Note : ui::Look::Plain);
    setToolTip(empty ? u"今天的日期表示未填写"_s : QString());
}

} // namespace tolvenar::records
