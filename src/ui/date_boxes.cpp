#include "ui/date_boxes.h"

#include "core/text.h"
#include "ui/boxes.h"
#include "ui/controls.h"
#include "ui/layouts.h"

#include <QCalendarWidget>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace tolvenar::ui {

DatePicker::DatePicker(const char* name, QDate date) : TypedEntry(this)
{
    setObjectName(name);
    // In local time, a day whose midnight fell into a clock change could not be entered.
    setTimeSpec(Qt::UTC);
    setDisplayFormat(u"yyyy.MM.dd"_s);
    setDateRange({firstTypedYear, 1, 1}, {lastTypedYear, 12, 31});
    setCalendarPopup(true);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setDate(date);
    connect(this, &QDateEdit::dateTimeChanged, this, [this] {
        // A date set from outside ends the entry, and a date given in the box replaces the one held.
        held_.reset();
        if (entry_) {
            entry_.reset();
            markBad(false);
        }
    });
    connect(this, &QDateEdit::dateChanged, this, &DatePicker::given);
}

QSize DatePicker::minimumSizeHint() const
{
    const QSize least = QDateEdit::minimumSizeHint();
    return {std::max(least.width(), fontMetrics().horizontalAdvance(u"0000.00.00"_s) + chromeWidth),
            least.height()};
}

void DatePicker::showDate(QDate date)
{
    held_.reset();
    if (!date.isValid() || (date >= minimumDate() && date <= maximumDate())) {
        setDate(date);
        return;
    }
    setDate(date < minimumDate() ? minimumDate() : maximumDate());
    held_ = date;
    lineEdit()->setText(textFromDateTime(dateTime()));
}

QString DatePicker::textFromDateTime(const QDateTime& dateTime) const
{
    return held_ ? dateText(*held_) : QDateEdit::textFromDateTime(dateTime);
}

void DatePicker::stepBy(int steps)
{
    // From a date that the box cannot hold, a step would land far away: such a date is replaced by typing.
    if (!held_)
        QDateEdit::stepBy(steps);
}

QValidator::State DatePicker::validate(QString& input, int& position) const
{
    // An entry is free text until the box is left; the sections would put today's parts in for what is
    // missing. A held date is no date of the box's, which thus goes on showing it.
    return entry_ || held_ ? QValidator::Intermediate : QDateEdit::validate(input, position);
}

void DatePicker::fixup(QString& input) const
{
    if (!entry_ && !held_)
        QDateEdit::fixup(input);
}

void DatePicker::entryEnded(Entry /*entry*/) {}

bool DatePicker::focusNextPrevChild(bool next)
{
    // Passes over the stops that QDateEdit makes at month and day.
    return refusesLeaving() || QWidget::focusNextPrevChild(next); // NOLINT(bugprone-parent-virtual-call)
}

void DatePicker::focusInEvent(QFocusEvent* event)
{
    QDateEdit::focusInEvent(event);
    if (!entry_)
        return;
    showEntry(*entry_, int(entry_->size()));
    lineEdit()->selectAll();
}

void DatePicker::focusOutEvent(QFocusEvent* event)
{
    if (keepsBadEntry(event))
        QWidget::focusOutEvent(event); // NOLINT(bugprone-parent-virtual-call)
    else
        QDateEdit::focusOutEvent(event);
}

void DatePicker::keyPressEvent(QKeyEvent* event)
{
    if (!entry_ && startsEntry(event)) {
        entry_ = lineEdit()->text();
        if (event->key() != Qt::Key_Backspace && event->key() != Qt::Key_Delete) {
            // A date typed over a part would take the other parts from the date shown.
            showEntry({}, 0);
        }
    }
    if (!entry_) {
        QDateEdit::keyPressEvent(event);
        hearCalendar();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        dropEntry();
        lineEdit()->selectAll();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!finishEntry()) {
            showRefusal();
            return;
        }
        QDateEdit::keyPressEvent(event);
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (!finishEntry())
            showRefusal();
        else
            QDateEdit::keyPressEvent(event);
        return;
    default: break;
    }
    edit(event);
}

void DatePicker::dropEntry()
{
    entry_.reset();
    markBad(false);
    setDate(date());
    lineEdit()->setText(textFromDateTime(dateTime()));
    entryEnded(Entry::Dropped);
}

void DatePicker::edit(QKeyEvent* event)
{
    // The line edit's own editing runs through the sections, which put back the date shown.
    QLineEdit* line = lineEdit();
    int cursor = line->cursorPosition();
    const int from = line->hasSelectedText() ? line->selectionStart() : cursor;
    const int to = line->hasSelectedText() ? line->selectionEnd() : cursor;
    if (event->matches(QKeySequence::SelectAll)) {
        line->selectAll();
        return;
    }
    if (event->matches(QKeySequence::Paste))
        replace(from, to, QGuiApplication::clipboard()->text().simplified());
    else if (event->key() == Qt::Key_Backspace)
        replace(from == to ? std::max(0, from - 1) : from, to, {});
    else if (event->key() == Qt::Key_Delete)
        replace(from, from == to ? std::min(int(line->text().size()), to + 1) : to, {});
    else if (event->key() == Qt::Key_Left)
        showEntry(line->text(), from == to ? std::max(0, cursor - 1) : from);
    else if (event->key() == Qt::Key_Right)
        showEntry(line->text(), from == to ? std::min(int(line->text().size()), cursor + 1) : to);
    else if (event->key() == Qt::Key_Home)
        showEntry(line->text(), 0);
    else if (event->key() == Qt::Key_End)
        showEntry(line->text(), int(line->text().size()));
    else if (event->text().size() == 1 && event->text().front().isPrint())
        replace(from, to, event->text());
    else
        event->ignore();
}

void DatePicker::replace(int from, int to, const QString& by)
{
    QLineEdit* line = lineEdit();
    QString text = line->text();
    text.replace(from, to - from, by);
    const bool edited = text != line->text();
    showEntry(text, from + int(by.size()));
    markBad(false);
    if (edited)
        emit line->textEdited(text);
}

bool DatePicker::event(QEvent* event)
{
    // The spin box hands an input method's text to its line edit, past inputMethodEvent().
    if (event->type() == QEvent::InputMethod && testAttribute(Qt::WA_InputMethodEnabled)) {
        inputMethodEvent(static_cast<QInputMethodEvent*>(event));
        return true;
    }
    return QDateEdit::event(event);
}

void DatePicker::inputMethodEvent(QInputMethodEvent* event)
{
    // What an input method gives goes into the entry like a typed key, or it would be left out of it.
    if (isReadOnly() || event->commitString().isEmpty()) {
        QDateEdit::inputMethodEvent(event);
        return;
    }
    QLineEdit* line = lineEdit();
    if (!entry_) {
        entry_ = line->text();
        showEntry({}, 0);
    }
    const int cursor = line->cursorPosition();
    replace(line->hasSelectedText() ? line->selectionStart() : cursor,
            line->hasSelectedText() ? line->selectionEnd() : cursor, event->commitString());
    event->accept();
}

void DatePicker::mousePressEvent(QMouseEvent* event)
{
    QDateEdit::mousePressEvent(event);
    hearCalendar();
}

void DatePicker::hearCalendar()
{
    auto* calendar = findChild<QCalendarWidget*>();
    if (calendar == nullptr || !calendar->isVisible())
        return;
    shownAtCalendar_ = date();
    if (calendar->property("heard").toBool())
        return;
    calendar->setProperty("heard", true);
    // Another date is given as it changes; the one shown changes nothing, and is given here.
    for (auto picked : {&QCalendarWidget::clicked, &QCalendarWidget::activated}) {
        connect(calendar, picked, this, [this](QDate date) {
            if (date != shownAtCalendar_)
                return;
            // The date picked replaces one held from outside the years, though the box already stood on it.
            if (held_) {
                held_.reset();
                lineEdit()->setText(textFromDateTime(dateTime()));
            }
            emit given(date);
        });
    }
}

void DatePicker::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

bool DatePicker::startsEntry(const QKeyEvent* event) const
{
    if (isReadOnly())
        return false;
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete ||
        event->matches(QKeySequence::Paste))
        return true;
    // Any character begins an entry, so that one typed in place of a digit is refused rather than dropped.
    const QString text = event->text();
    return text.size() == 1 && text.front().isPrint() && !text.front().isSpace() &&
           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

void DatePicker::showEntry(const QString& entry, int cursor)
{
    // Unheard by the sections, which would put the date back as soon as the cursor moved into another part.
    entry_ = entry;
    const QSignalBlocker unheard(lineEdit());
    lineEdit()->setText(entry);
    lineEdit()->setCursorPosition(cursor);
}

bool DatePicker::finishEntry()
{
    if (!entry_)
        return true;
    const QString typed = entry_->trimmed();
    const std::optional<QDate> date = entryDate(typed);
    if (!typed.isEmpty() && !date) {
        markBad(true);
        return false;
    }
    entry_.reset();
    markBad(false);
    const bool isSame = date == this->date();
    if (typed.isEmpty()) {
        setDate(this->date());
    } else {
        setDate(*date);
        held_.reset();
    }
    lineEdit()->setText(textFromDateTime(dateTime()));
    entryEnded(typed.isEmpty() ? Entry::Emptied : Entry::Typed);
    if (!typed.isEmpty() && isSame)
        emit given(*date);
    return true;
}

std::optional<QDate> DatePicker::entryDate(const QString& typed) const
{
    if (const TypedDate read = readTypedDate(typed); read.isDate())
        return read.date;
    const auto monthDay = takesMonthDay_ ? readMonthDay(typed) : std::nullopt;
    if (!monthDay)
        return std::nullopt;
    const auto [month, day] = *monthDay;
    // 29 February falls in the last leap year up to the year shown.
    for (int year = date().year();; --year) {
        if (const QDate date(year, month, day); date.isValid() && date >= minimumDate())
            return date;
        if (year <= minimumDate().year())
            return std::nullopt;
    }
}

QString DatePicker::refusalText() const
{
    const QString typed = entry_.value_or(QString());
    const QString box = accessibleName().isEmpty() ? u"日期"_s : accessibleName();
    return dateRefusal(box, typed, readTypedDate(typed).kind) + u"，或按Esc键恢复原来的日期！"_s;
}

DateSpinners::DateSpinners(const char* name, QDate date)
    // Beyond what can be typed, the spinners hold what a table or a memo may have stored.
    : year_(spinner("year", 0, 9999, 0)), month_(spinner("month", 0, 99, 0)), day_(spinner("day", 0, 99, 0))
{
    constexpr int lastMonth = 12;
    constexpr int lastDay = 31;

    setObjectName(name);
    fill(this, Row{year_, u"年", month_, u"月", day_, u"日", stretch});
    layout()->setSpacing(spacing / 2);
    year_->setEntryRange(firstYear, lastYear);
    month_->setEntryRange(1, lastMonth);
    day_->setEntryRange(1, lastDay);
    year_->setPart(u"年份"_s);
    month_->setPart(u"月份"_s);
    day_->setPart(u"日"_s);
    setDate(date);
    for (Spinner* box : {year_, month_, day_})
        connect(box, &Spinner::given, this, &DateSpinners::given);
}

void DateSpinners::setCaption(const QString& caption)
{
    for (Spinner* box : {year_, month_, day_})
        box->setAccessibleName(caption);
}

QDate DateSpinners::date() const
{
    return {year_->value(), month_->value(), day_->value()};
}

void DateSpinners::setDate(QDate date)
{
    setParts(date.year(), date.month(), date.day());
}

void DateSpinners::setParts(int year, int month, int day)
{
    year_->setValue(year);
    month_->setValue(month);
    day_->setValue(day);
}

bool DateSpinners::isZero() const
{
    return year_->value() == 0 && month_->value() == 0 && day_->value() == 0;
}

bool DateSpinners::hasYearInRange() const
{
    return year_->value() >= firstYear && year_->value() <= lastYear;
}

void DateSpinners::allowAnyMonthAndDay()
{
    month_->setEntryRange(0, month_->mostEntry());
    day_->setEntryRange(0, day_->mostEntry());
}

void DateSpinners::setReadOnly(bool readOnly)
{
    for (Spinner* box : {year_, month_, day_})
        box->setReadOnly(readOnly);
}

} // namespace tolvenar::ui
