#pragma once

#include "core/text.h"

#include <QDateTime>

namespace tolvenar {

/// The years in which a clerk may type a date. A date stored outside them is shown and kept as it stands.
constexpr int firstTypedYear = 1900;
constexpr int lastTypedYear = 3000;

/// "2014.10.08"; empty for the empty date.
QString dateText(QDate date);

/// "2014.10.08 09:05:00"; empty for the empty time.
QString dateTimeText(const QDateTime& time);

/// What a clerk typed where a date belongs.
struct TypedDate {
    enum class Kind {
        Blank,
        Date,
        /// Not one of the four forms, or a day that the month does not have.
        NotADate,
        /// A date, but outside the years from firstTypedYear to lastTypedYear.
        OutsideYears,
    };
    Kind kind = Kind::Blank;
    /// Valid for `Date` alone.
    QDate date;

    bool isDate() const { return kind == Kind::Date; }
    bool isBlank() const { return kind == Kind::Blank; }
};

/// The one reading of a typed date, taken whole: 1985.03.15, 1985-03-15, 1985/3/15 or 19850315, the year
/// from firstTypedYear to lastTypedYear. Blanks around it do not count; anything else within it makes it
/// none.
TypedDate readTypedDate(QStringView text);

/// A month and day typed without a year: 12.29, 12-29, 12/29 or 1229; a day that no year has gives none.
std::optional<std::pair<int, int>> readMonthDay(QStringView text);

/// 对不起，【box】中的【text】不是日期，请按“2014.10.08”的样子输入 (no end mark, so that a box can add its
/// own way back). `box` names the box, or the cell with its row, so that the clerk can find it.
QString dateRefusal(QStringView box, QStringView text, TypedDate::Kind kind);

/// The typed date in `text`, or the empty date for blank text; refuses anything else naming `box`.
QDate requireTypedDate(QStringView text, QStringView box);

/// A date that a file holds as text: one of the four typed forms or 2011年09月08日 (one or two digits for
/// the month and the day), taken whole and in any year. Anything else gives the empty date.
QDate readDateText(QStringView text);

} // namespace tolvenar
