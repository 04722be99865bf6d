/*
 * Decides which employee items go into the print table and onto the second sheets. Both draw on
 * slotColumns() for the choice of items. The print table has the fixed items followed by a set
 * number of slots, and is handed to the store as a function that builds it. Second sheets take the
 * memos that come after those on the main sheet.
 */
#include "browse/outputs/sheet_items.h"

#include "browse/record_page.h"

namespace tolvenar::browse {
namespace {

using namespace store;

constexpr int singleLineSlots = 24;
constexpr int memoSlots = 4;

dbf::Columns fixedColumnsOf(const dbf::Table& employees)
{
    return {employees.columns().begin(), employees.columns().begin() + fixedItemCount};
}

dbf::Table printTable(const Selection& selection)
{
    constexpr int freeSlot = -1;
    constexpr int freeSlotWidth = 20;
    constexpr int dateSlotWidth = 16;

    const dbf::Table& employees = selection.employees;
    // Holds the source column for each column of the print table, in the same order: the fixed
    // items, 24 single-line slots, then 4 memo slots.
    std::vector<int> sources{NumberColumn, NameColumn, SexColumn, EthnicGroupColumn, CategoryColumn};
    const SlotColumns items = slotColumns(employees, singleLineSlots, memoSlots);
    for (const auto& [taken, count] :
         {std::pair(items.singleLine, singleLineSlots), {items.memos, memoSlots}}) {
        sources.insert(sources.end(), taken.begin(), taken.end());
        // Fills up each group to its full count, so the memo slots start at slot 25 however few
        // single-line items there are.
        sources.insert(sources.end(), count - taken.size(), freeSlot);
    }

    dbf::Columns columns = fixedColumnsOf(employees);
    for (int slot = 1; slot <= singleLineSlots + memoSlots; ++slot) {
        const QString name = u"yg_dyxm%1"_s.arg(slot);
        // Slots count from 1, so slot 1 is the entry right after the fixed items.
        const int item = sources[fixedItemCount + slot - 1];
        // A free slot still gets a column, so the table has the same column names whatever the
        // items are.
        if (item == freeSlot)
            columns.push_back(dbf::Column::text(name, freeSlotWidth));
        else if (const dbf::Column& column = employees.column(item); kindOf(column) == ItemKind::Memo)
            columns.push_back(dbf::Column::memo(name));
        else
            columns.push_back(
                dbf::Column::text(name, kindOf(column) == ItemKind::Date ? dateSlotWidth : column.width));
    }

    dbf::Table table(columns);
    for (const int source : selection.rows) {
        const int row = table.appendRow();
        for (int column = 0; column < table.columnCount(); ++column) {
            const int item = sources[column];
            if (item == freeSlot)
                continue;
            // Dates go into text columns, so they are written out as text. Other values are copied
            // byte for byte, without a detour through decoding.
            if (kindOf(employees.column(item)) == ItemKind::Date)
                table.setText(row, column, employees.text(source, item));
            else
                table.setBytes(row, column, employees.bytes(source, item));
        }
    }
    return table;
}

} // namespace

std::vector<std::vector<int>> secondSheetPages(const dbf::Table& employees, const QString& layoutCode)
{
    constexpr int mostItems = 19;
    constexpr int itemsOnPage = 6;

    // Read letter by letter: a stored code that names no main sheet can still have a second one.
    const int onMainSheet = layoutCode.mid(3, 1).toInt();
    if (onMainSheet != 2 && onMainSheet != 4)
        return {};
    // Asks for the main sheet's memos as well, because the loop below skips exactly that many.
    const std::vector<int> memos = slotColumns(employees, 0, onMainSheet + mostItems).memos;
    std::vector<std::vector<int>> pages;
    for (int index = onMainSheet; index < std::ssize(memos); ++index) {
        // True for the first item too, so back() has a page to work on. With 4 memos on the main
        // sheet and 11 in all, 7 remain and make pages of 6 and 1.
        if ((index - onMainSheet) % itemsOnPage == 0)
            pages.emplace_back();
        pages.back().push_back(memos[index]);
    }
    return pages;
}

void mirrorPrintTable(Store& store, const Selection& selection)
{
    // The selection is captured by value, so the function does not rely on the caller's object.
    store.mirror(tables::yg_dgdyzk, [selection] { return printTable(selection); });
}

void resetPrintTable(Store& store)
{
    // Leaves the table with the fixed columns and no rows or slots. The columns are read here,
    // before the store is given the function.
    store.mirror(tables::yg_dgdyzk,
                 [columns = fixedColumnsOf(store.employees())] { return dbf::Table(columns); });
}

} // namespace tolvenar::browse
