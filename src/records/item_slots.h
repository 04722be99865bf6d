#pragma once

#include "records/employee_record.h"
#include "records/item_date_picker.h"
#include "ui/boxes.h"
#include "ui/layouts.h"

namespace tolvenar::records {

/// The boxes of the record form's user items. Each item takes the next free slot of its kind, on the form
/// or in an overflow panel; one that finds none is left to the item-by-item editor.
class ItemSlots {
public:
    template <typename Box>
    struct Slot {
        QString item;
        Box* box;
    };

    /// The labelled boxes of one place, for the form to lay out.
    struct Place {
        std::vector<ui::Field> lines;
        std::vector<ui::Item> memos;
    };

    ItemSlots(const dbf::Table& employees, const Clock& clock);

    const Place& onForm() const { return onForm_; }
    const Place& inOverflow() const { return inOverflow_; }
    const std::vector<Slot<ui::ComboBox>>& textSlots() const { return texts_; }
    /// Whether this is the one slot whose list the add screen does not cut short.
    bool listsEveryValue(const ui::ComboBox* box) const { return box == unabridged_; }

    void show(const dbf::Table& employees, int row);
    void readInto(EmployeeRecord& record) const;
    void clearTexts();
    void clearDates();
    void setReadOnly(bool readOnly);

private:
    void addLine(const dbf::Column& item, const Clock& clock);
    void addMemo(const dbf::Column& item);
    void addIdleMemos();

    Place onForm_;
    Place inOverflow_;
    std::vector<Slot<ui::ComboBox>> texts_;
    std::vector<Slot<ItemDatePicker>> dates_;
    std::vector<Slot<ui::MemoBox>> memos_;
    const ui::ComboBox* unabridged_ = nullptr;
};

} // namespace tolvenar::records
