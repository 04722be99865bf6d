/*
 * Gives each user item a box of its kind and moves values between those boxes and the employee
 * data. The constructor hands out slots in the order of the items, first on the form, then in the
 * overflow. Items are tied to their boxes by name in texts_, dates_ and memos_, and all later work
 * runs over these three lists; the two places only hold the labelled boxes for layout.
 */
#include "records/item_slots.h"

#include "ui/controls.h"

namespace tolvenar::records {
namespace {

using namespace ui;

constexpr size_t linesOnForm = 16;
constexpr size_t linesInOverflow = 8;
constexpr size_t memosOnForm = 4;
constexpr size_t memosInOverflow = 9;
constexpr size_t unabridgedOverflowSlot = 6;

QByteArray numbered(const char* stem, size_t number)
{
    return stem + QByteArray::number(qulonglong(number));
}

Item labelledMemo(QLabel* caption, MemoBox* box)
{
    QWidget* both = group(Column{caption, grow(box)});
    both->layout()->setSpacing(spacing / 2);
    return grow(both);
}

} // namespace

ItemSlots::ItemSlots(const dbf::Table& employees, const Clock& clock)
{
    for (const dbf::Column& item : store::userItems(employees)) {
        if (store::kindOf(item) == store::ItemKind::Memo)
            addMemo(item);
        else
            addLine(item, clock);
    }
    // Adds the disabled memo boxes when the table has no employees, or when no item is a memo.
    // They fill only the slots on the form that are still free.
    if (employees.rowCount() == 0 || memos_.empty())
        addIdleMemos();
}

void ItemSlots::addLine(const dbf::Column& item, const Clock& clock)
{
    // Dates and texts share these slots. Items 1 to 16 go on the form, 17 to 24 in the overflow,
    // and from the 25th on they get no box.
    const bool overflows = onForm_.lines.size() == linesOnForm;
    std::vector<Field>& lines = (overflows ? inOverflow_ : onForm_).lines;
    if (overflows && lines.size() == linesInOverflow)
        return;

    // Counting starts again at 1 in the overflow, so item 17 is also named with number 1. An
    // object name alone does not tell the two places apart.
    const size_t number = lines.size() + 1;
    const QByteArray name = numbered("Cont_", number);
    QWidget* box = nullptr;
    if (store::kindOf(item) == store::ItemKind::Date) {
        box = dates_.emplace_back(Slot<ItemDatePicker>{item.name, new ItemDatePicker(name, clock)}).box;
    } else {
        box =
            texts_.emplace_back(Slot<ComboBox>{item.name, (new ComboBox(name, item.width))->learning()}).box;
        // This is the 22nd item that is not a memo, 16 + 6. If it is a date, unabridged_ stays
        // null.
        if (overflows && number == unabridgedOverflowSlot)
            unabridged_ = texts_.back().box;
    }
    box->setAccessibleName(item.name);
    if (overflows)
        box->setMinimumWidth(200);
    lines.push_back({new Caption(item.name + u'：'), box});
}

void ItemSlots::addMemo(const dbf::Column& item)
{
    const bool overflows = onForm_.memos.size() == memosOnForm;
    std::vector<Item>& memos = (overflows ? inOverflow_ : onForm_).memos;
    // Four memos fit on the form and nine in the overflow; the 14th and later ones are left out.
    if (overflows && memos.size() == memosInOverflow)
        return;

    const size_t number = memos.size() + 1;
    memos_.push_back({item.name, new MemoBox(numbered("Edit", number))});
    memos.push_back(
        labelledMemo(Caption::above(item.name + u'：', numbered(overflows ? "Label" : "Label_d", number)),
                     memos_.back().box));
}

/// Shows a clerk who is just starting what the free memo slots are usually for.
void ItemSlots::addIdleMemos()
{
    constexpr QStringView captions[memosOnForm] = {u"个人简历：", u"家庭成员及主要社会关系：", u"主要贡献：",
                                                   u"其他资料："};
    for (size_t slot = onForm_.memos.size(); slot < memosOnForm; ++slot) {
        const Item idle = labelledMemo(Caption::above(captions[slot], numbered("Label_d", slot + 1)),
                                       new MemoBox(numbered("Edit", slot + 1)));
        // These boxes are not entered in memos_, so show(), readInto() and setReadOnly() pass them
        // by and nothing enables them later.
        idle.widget()->setEnabled(false);
        onForm_.memos.push_back(idle);
    }
}

void ItemSlots::show(const dbf::Table& employees, int row)
{
    // Columns are looked up by item name for each call, so the table may have its columns in
    // another order than the one the slots were built from.
    for (const auto& [item, box] : texts_)
        box->setValue(employees.text(row, employees.columnIndex(item)));
    for (const auto& [item, box] : dates_)
        box->setValue(employees.date(row, employees.columnIndex(item)));
    for (const auto& [item, box] : memos_)
        box->setValue(employees.text(row, employees.columnIndex(item)));
}

// Memos go into the same map as the short texts, and dates into their own. Entries of items
// without a slot are not touched.
void ItemSlots::readInto(EmployeeRecord& record) const
{
    for (const auto& [item, box] : texts_)
        record.texts[item] = box->value();
    for (const auto& [item, box] : dates_)
        record.dates[item] = box->value();
    for (const auto& [item, box] : memos_)
        record.texts[item] = box->value();
}

// Empties memos too, but leaves the dates to clearDates(), so a caller can keep them.
void ItemSlots::clearTexts()
{
    for (const auto& slot : texts_)
        slot.box->setValue({});
    for (const auto& slot : memos_)
        slot.box->setValue({});
}

void ItemSlots::clearDates()
{
    for (const auto& slot : dates_)
        slot.box->setValue({});
}

void ItemSlots::setReadOnly(bool readOnly)
{
    for (const auto& slot : texts_)
        slot.box->setReadOnly(readOnly);
    for (const auto& slot : dates_)
        slot.box->setReadOnly(readOnly);
    for (const auto& slot : memos_)
        slot.box->setReadOnly(readOnly);
}

} // namespace tolvenar::records
