#pragma once

#include "docreg/slip_field.h"

namespace tolvenar::docreg {

/// A caption on a slip's grid, and the field to its right.
struct SlipCell {
    enum Carry { Emptied, Kept };

    QStringView caption;
    int row;
    int column;
    int span;         ///< the columns that the field takes
    SlipField* field; ///< null for a caption that heads others
    int rows = 1;
    Carry carry = Emptied; ///< from one registered document to the next
};

struct SlipForm {
    const char* name;
    std::vector<SlipCell> cells; ///< in tab order
    std::vector<int> rowShares;  ///< of the spare height
    std::vector<int> columnShares;
};

/// The form of a kind, with new fields for the caller to own.
SlipForm makeSlipForm(Kind kind);

} // namespace tolvenar::docreg
