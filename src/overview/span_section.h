#pragma once

#include "overview/census.h"

#include <span>

namespace tolvenar::overview {

/// The words of the paragraphs on the years since a date item: age, years in office, years of work.
struct SpanSection {
    struct Band {
        int fromYears; ///< the last band also takes everything below
        QStringView text;
    };

    QStringView item;
    QStringView listHeading;
    QStringView unit;
    QStringView longest;
    QStringView shortest;
    QStringView bandHeading;
    std::span<const Band> bands;  ///< from the highest down
    QStringView undatedBand = {}; ///< empty when those without a date get no line
};

extern const SpanSection ages;
extern const SpanSection yearsInOffice;
extern const SpanSection yearsOfWork;

/// Empty unless the employees have a date item of that name. A year is 365 days.
QString spanParagraphs(const SpanSection& section, const Census& census, QDate today);

} // namespace tolvenar::overview
