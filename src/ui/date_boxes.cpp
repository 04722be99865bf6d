#include "ui/date_boxes.h"

#include "core/text.h"
#include "ui/boxes.h"
#include "ui/controls.h"
#include "ui/layouts.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace tolvenar::ui {

DatePicker::DatePicker(const char* name, QDate date)
{
    setObjectName(name);
    // In local time, a day whose midnight fell into a clock change could not be entered.
    setTimeSpec(Qt::UTC);
    setDisplayFormat(u"yyyy.MM.dd"_s);
    setMinimumDate({100, 1, 1});
    setCalendarPopup(true);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setDate(date);
}

QSize DatePicker::minimumSizeHint() const
{
    const QSize least = QDateEdit::minimumSizeHint();
    return {std::max(least.width(), fontMetrics().horizontalAdvance(u"0000.00.00"_s) + chromeWidth),
            least.height()};
}

bool DatePicker::focusNextPrevChild(bool next)
{
    // Passes over the stops that QDateEdit makes at month and day.
    return QWidget::focusNextPrevChild(next); // NOLINT(bugprone-parent-virtual-call)
}

void DatePicker::keyPressEvent(QKeyEvent* event)
{
    if (event->text().size() != 1 || !u".-/ "_s.contains(event->text())) {
        QDateEdit::keyPressEvent(event);
        return;
    }
    // A separator ends a short month. After a full number the next one is selected already.
    if (!lineEdit()->hasSelectedText() && currentSection() != DaySection)
        QDateEdit::focusNextPrevChild(true);
}

void DatePicker::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

DateSpinners::DateSpinners(const char* name, QDate date)
    : year_(spinner("year", 0, 3000, 0)), month_(spinner("month", 0, 12, 0)), day_(spinner("day", 0, 31, 0))
{
    setObjectName(name);
    fill(this, Row{year_, u"年", month_, u"月", day_, u"日", stretch});
    layout()->setSpacing(spacing / 2);
    setDate(date);
    for (QSpinBox* box : {year_, month_, day_})
        connect(box, &QSpinBox::valueChanged, this, &DateSpinners::changed);
}

QDate DateSpinners::date() const
{
    return {year_->value(), month_->value(), day_->value()};
}

void DateSpinners::setDate(QDate date)
{
    const QSignalBlocker silence(this);
    setMinimums(zeroAllowed_ || !date.isValid() || date.year() < firstYear);
    year_->setValue(date.year());
    month_->setValue(date.month());
    day_->setValue(date.day());
}

bool DateSpinners::isZero() const
{
    return year_->value() == 0 && month_->value() == 0 && day_->value() == 0;
}

void DateSpinners::allowZero()
{
    zeroAllowed_ = true;
    setMinimums(true);
}

void DateSpinners::setReadOnly(bool readOnly)
{
    for (QSpinBox* box : {year_, month_, day_})
        box->setReadOnly(readOnly);
}

void DateSpinners::setMinimums(bool zero)
{
    year_->setMinimum(zero ? 0 : firstYear);
    month_->setMinimum(zero ? 0 : 1);
    day_->setMinimum(zero ? 0 : 1);
}

} // namespace tolvenar::ui
