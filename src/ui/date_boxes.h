#pragma once

#include <QDateEdit>

class QSpinBox;

namespace tolvenar::ui {

/// Always holds a date, typed as 2014.10.08 or picked from a calendar. Tab leaves it in one press.
class DatePicker : public QDateEdit {
public:
    DatePicker(const char* name, QDate date);

    /// However narrow the room, a date shows whole.
    QSize minimumSizeHint() const override;

protected:
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

/// Year, month and day in three spinners, which need not make a date.
class DateSpinners : public QWidget {
    Q_OBJECT

public:
    static constexpr int firstYear = 1900;

    /// The spinners are named "year", "month" and "day".
    DateSpinners(const char* name, QDate date);

    QSpinBox* year() const { return year_; }
    QSpinBox* month() const { return month_; }
    QSpinBox* day() const { return day_; }

    /// The empty date when the numbers make none, as 30 February.
    QDate date() const;
    /// The empty date shows as three zeros.
    void setDate(QDate date);
    bool isZero() const;
    /// Lets each spinner go down to 0, for a screen on which that means "any".
    void allowZero();
    void setReadOnly(bool readOnly);

signals:
    void changed();

private:
    void setMinimums(bool zero);

    QSpinBox* year_;
    QSpinBox* month_;
    QSpinBox* day_;
    bool zeroAllowed_ = false;
};

} // namespace tolvenar::ui
