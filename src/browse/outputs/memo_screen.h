#pragma once

#include "browse/outputs/memo_print.h"
#include "ui/boxes.h"
#include "ui/screen.h"

namespace tolvenar::browse {

/// One memo in a large box, to read and to print. What the clerk changes in it is printed, never stored.
class MemoScreen : public ui::Screen {
public:
    MemoScreen(const ui::Context& context, Memo memo);

private:
    void setLocked(bool locked);
    void print();

    Memo memo_;
    ui::MemoBox* text_ = new ui::MemoBox("memo");
};

} // namespace tolvenar::browse
