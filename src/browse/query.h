#pragma once

#include "overview/birthdays.h"

#include <variant>

namespace tolvenar::browse {

/// The value, without the blanks around it, is this text.
struct Equals {
    QString text;
};

/// The value holds this run of characters, in the same case. The empty text finds the blank values.
struct Contains {
    QString text;
};

/// The date has these parts; one that is 0 may be anything.
struct DateParts {
    int year = 0;
    int month = 0;
    int day = 0;
};

/// The difference of calendar years lies in this range, both ends included.
struct Ages {
    int youngest;
    int oldest;
};

/// A test of one item. A test of dates is never met by an empty date, nor by an item of another kind.
struct Criterion {
    QString item;
    std::variant<Equals, Contains, DateParts, Ages, overview::BirthdayPeriod> test;
};

/// Who is wanted, and how the condition line says so.
struct Query {
    std::vector<Criterion> criteria; ///< all must hold
    QString description;
};

Query everybody();

/// Refuses a text to look for that GBK cannot hold, naming its item: no stored value can match it.
void requireSearchable(const Query& query);

/// In table order. Nothing when the table lacks one of the items.
std::optional<dbf::Rows> rowsFound(const Query& query, const dbf::Table& employees, QDate today);

} // namespace tolvenar::browse
