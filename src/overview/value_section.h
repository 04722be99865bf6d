#pragma once

#include "overview/census.h"

namespace tolvenar::overview {

/// The words of a paragraph that lists the values of a text item. In `opening`, {K} stands for the
/// number of distinct values, {P} for the share of the employees who have one, and {item} for its name.
struct ValueSection {
    enum Listing {
        Counted, ///< each value with its count and share
        Places,  ///< the same, as "<item>在<value>有…位员工"
        Plain,   ///< the values alone
    };
    struct Ranking {
        QStringView lead = {}; ///< empty for no ranking
        QStringView before = u"〖";
        QStringView after = u"〗";
        bool withNames = false;
    };
    /// The closing sentence about those without a value. It is written even when nobody has one.
    struct Blanks {
        enum Naming { Unnamed, Named, NamedAsSeveral };

        QStringView opening = {}; ///< empty for no such sentence
        Naming naming = Unnamed;
    };

    QStringView item;
    QStringView opening;
    Listing listing = Counted;
    Ranking ranking = {};
    Blanks blanks = {};
};

/// The paragraph on `values`, one for each employee, which `counts` sums up. May be empty.
QString valueParagraph(const ValueSection& section, const Census& census,
                       const std::vector<BytesView>& values, const Tally& counts);

} // namespace tolvenar::overview
