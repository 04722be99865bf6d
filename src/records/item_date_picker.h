#pragma once

#include "core/clock.h"
#include "ui/date_boxes.h"

namespace tolvenar::records {

/// The picker of a date item. A picker cannot be blank, so today's date, in grey, stands for the empty one.
class ItemDatePicker : public ui::DatePicker {
public:
    ItemDatePicker(const char* name, const Clock& clock);

    /// What setValue() was given while the clerk has not touched it, even if that is today.
    QDate value() const;
    void setValue(QDate date);

protected:
    void entryEnded(bool emptied) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void touch();
    void showWhetherEmpty();

    const Clock& clock_;
    std::optional<QDate> untouched_;
    bool shownAsEmpty_ = false;
};

} // namespace tolvenar::records
