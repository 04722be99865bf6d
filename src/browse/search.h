#pragma once

#include "browse/query.h"

namespace tolvenar::browse {

/// What the clerk has entered on the search panel.
struct SearchInput {
    QString text;
    QString name; ///< of the name-and-number search, whose `text` is the number
    QDate date;
    bool byYear = false;
    bool byMonth = false;
    bool byDay = false;
};

/// A selection that waits for the clerk to complete it on the search panel.
struct Search {
    enum class Kind {
        Exact,
        Partial,
        Keyword, ///< partial, with no values on offer
        NameAndNumber,
        Date,
        Age,
    };

    Kind kind;
    QString item;
    QString prompt;
    /// The description, cut where the text or date searched for goes.
    QStringList wording;
    QString datePrompt;
    /// Whether the date may be typed as a month and day alone, as the prompt offers.
    bool takesMonthDay = false;

    /// What the first value box offers.
    QStringList choices(const dbf::Table& employees) const;
    /// Whether a date search starts out comparing month and day only.
    bool isForBirthdays() const;
    Query query(const SearchInput& input) const;
};

namespace searches {
Search category();
Search nameAndNumber();
Search name();
Search number();
Search ethnicGroup();
Search userItem(const dbf::Column& item);
Search mobile();
Search telephone();
Search birthday();
Search education();
Search age();
} // namespace searches

/// The employees that the tree and the panel list by name and number: those who have a name.
dbf::Rows namedRows(const dbf::Table& employees);
/// Their values in one column, in table order.
QStringList valuesOfNamed(const dbf::Table& employees, int column);

/// The name that goes with this number, or the other way round: `present` if an employee has both, else
/// that of the first employee with the value. Nothing when there is none.
std::optional<QString> counterpart(const dbf::Table& employees, int fromColumn, const QString& value,
                                   int toColumn, const QString& present);

} // namespace tolvenar::browse
