#pragma once

#include "core/dates.h"
#include "ui/spinner.h"

#include <QDateEdit>

namespace tolvenar::ui {

/// Always holds a date, typed as 2014.10.08 or picked from a calendar. Tab leaves it in one press.
///
/// Typing replaces the whole date, wherever the cursor stands, and is read by readTypedDate() once the box
/// is left. An entry that makes no date keeps the box, marked, until it is mended or Escape brings the date
/// back, and refuses every step of its screen, naming the box by its accessible name.
///
/// The calendar and the arrow keys stay within the years that may be typed. A date shown from a file that
/// lies outside them is shown as it stands and kept (shownDate()) until the clerk gives another.
class DatePicker : public QDateEdit, public TypedEntry {
    Q_OBJECT

public:
    DatePicker(const char* name, QDate date);

    /// However narrow the room, a date shows whole.
    QSize minimumSizeHint() const override;

    /// Shows `date` as it stands, also one outside the years that may be typed.
    void showDate(QDate date);
    /// What showDate() showed while the clerk has not changed it, else the date of the box.
    QDate shownDate() const { return held_.value_or(date()); }

    /// Lets the clerk type a month and day alone (12.29, 1229), which then fall in the year shown.
    void takeMonthDay(bool take) { takesMonthDay_ = take; }

    QValidator::State validate(QString& input, int& position) const override;
    void fixup(QString& input) const override;

signals:
    /// A new date, or the date shown typed again: a search by the date must run even then.
    void given(QDate date);

protected:
    /// Ends the entry if it makes a date or is empty; says whether it did.
    bool finishEntry() override;
    QString refusalText() const override;
    void dropEntry() override;
    QString textFromDateTime(const QDateTime& dateTime) const override;
    void stepBy(int steps) override;
    /// How an entry ended. `Emptied`: the clerk emptied the box and left it, and a picker that cannot be
    /// blank keeps its date.
    enum class Entry { Typed, Emptied, Dropped };
    virtual void entryEnded(Entry entry);

    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    /// Once the calendar has opened: a pick there of the date shown is given too.
    void hearCalendar();
    bool startsEntry(const QKeyEvent* event) const;
    /// Edits the entry as plain text.
    void edit(QKeyEvent* event);
    void replace(int from, int to, const QString& by);
    void showEntry(const QString& entry, int cursor);
    /// The date that the entry stands for, if any.
    std::optional<QDate> entryDate(const QString& typed) const;

    /// A date shown outside the years of the box, which stands in with the nearest date it has.
    std::optional<QDate> held_;
    bool takesMonthDay_ = false;
    /// What the box showed when the calendar opened.
    QDate shownAtCalendar_;
};

/// Year, month and day in three spinners, which need not make a date.
///
/// The clerk types or steps a year from 1900 to 3000, a month from 1 to 12 and a day from 1 to 31. A date
/// set from outside shows as it is, also an empty one (three zeros) or one from before 1900.
class DateSpinners : public QWidget {
    Q_OBJECT

public:
    static constexpr int firstYear = firstTypedYear;
    static constexpr int lastYear = lastTypedYear;

    /// The spinners are named "year", "month" and "day".
    DateSpinners(const char* name, QDate date);

    Spinner* year() const { return year_; }
    Spinner* month() const { return month_; }
    Spinner* day() const { return day_; }

    /// What a refusal of a typed number calls the three, as "来文时间".
    void setCaption(const QString& caption);

    /// The empty date when the numbers make none, as 30 February.
    QDate date() const;
    /// The empty date shows as three zeros.
    void setDate(QDate date);
    /// Shows the numbers as they are, also those that make no date.
    void setParts(int year, int month, int day);
    bool isZero() const;
    /// Whether the year is one that the clerk could have typed.
    bool hasYearInRange() const;
    /// Lets the clerk give 0 for the month and the day, on a screen on which that means "any".
    void allowAnyMonthAndDay();
    void setReadOnly(bool readOnly);

signals:
    /// The clerk has given one of the numbers: stepped, typed, or typed again as it was.
    void given();

private:
    Spinner* year_;
    Spinner* month_;
    Spinner* day_;
};

} // namespace tolvenar::ui
