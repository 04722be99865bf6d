#pragma once

#include "print/document.h"

namespace tolvenar::browse {

/// One memo of one employee.
struct Memo {
    QString item;
    QString number;
    QString name;
    QString sex;
    QString ethnicGroup;
    QString text;
};

print::Document ygll_mxdy1(const Memo& memo);

} // namespace tolvenar::browse
