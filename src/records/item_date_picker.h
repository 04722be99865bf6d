#pragma once

#include "core/clock.h"
#include "ui/date_boxes.h"

namespace tolvenar::records {

/// The picker of a date item. A picker cannot be blank, so today's date, in grey, stands for the empty one.
class ItemDatePicker : public ui::DatePicker {
public:
    ItemDatePicker(const char* name, const Clock& clock);

    /// What setValue() was given, or what the clerk typed, while the clerk has not changed it since; even if
    /// that is today.
    QDate value() const;
    void setValue(QDate date);

protected:
    void entryEnded(Entry entry) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void touch();
    void showWhetherEmpty();

    const Clock& clock_;
    std::optional<QDate> untouched_;
    bool shownAsEmpty_ = false;
};

} // namespace tolvenar::records
