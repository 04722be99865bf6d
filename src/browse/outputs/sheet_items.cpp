#include "browse/outputs/sheet_items.h"

namespace tolvenar::browse {
namespace {

using namespace store;

constexpr int singleLineSlots = 24;
constexpr int memoSlots = 4;

std::vector<int> firstItems(const dbf::Table& employees, bool memos, int count)
{
    std::vector<int> items;
    for (int column = fixedItemCount; column < employees.columnCount() && std::ssize(items) < count;
         ++column) {
        if ((kindOf(employees.column(column)) == ItemKind::Memo) == memos)
            items.push_back(column);
    }
    return items;
}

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
    std::vector<int> sources{NumberColumn, NameColumn, SexColumn, EthnicGroupColumn, CategoryColumn};
    for (const auto& [memos, count] : {std::pair(false, singleLineSlots), {true, memoSlots}}) {
        std::vector<int> items = firstItems(employees, memos, count);
        items.resize(count, freeSlot);
        sources.insert(sources.end(), items.begin(), items.end());
    }

    dbf::Columns columns = fixedColumnsOf(employees);
    for (int slot = 1; slot <= singleLineSlots + memoSlots; ++slot) {
        const QString name = u"yg_dyxm%1"_s.arg(slot);
        const int item = sources[fixedItemCount + slot - 1];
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
            if (kindOf(employees.column(item)) == ItemKind::Date)
                table.setText(row, column, employees.text(source, item));
            else
                table.setBytes(row, column, employees.bytes(source, item));
        }
    }
    return table;
}

} // namespace

std::vector<int> singleLineItems(const dbf::Table& employees, int count)
{
    return firstItems(employees, false, count);
}

std::vector<int> memoItems(const dbf::Table& employees, int count)
{
    return firstItems(employees, true, count);
}

std::vector<std::vector<int>> secondSheetPages(const dbf::Table& employees, const QString& layoutCode)
{
    constexpr int mostItems = 19;
    constexpr int itemsOnPage = 6;

    // Read letter by letter: a stored code that names no main sheet can still have a second one.
    const int onMainSheet = layoutCode.mid(3, 1).toInt();
    if (onMainSheet != 2 && onMainSheet != 4)
        return {};
    const std::vector<int> memos = memoItems(employees, onMainSheet + mostItems);
    std::vector<std::vector<int>> pages;
    for (int index = onMainSheet; index < std::ssize(memos); ++index) {
        if ((index - onMainSheet) % itemsOnPage == 0)
            pages.emplace_back();
        pages.back().push_back(memos[index]);
    }
    return pages;
}

void mirrorPrintTable(Store& store, const Selection& selection)
{
    store.mirror(tables::yg_dgdyzk, [selection] { return printTable(selection); });
}

void resetPrintTable(Store& store)
{
    store.mirror(tables::yg_dgdyzk,
                 [columns = fixedColumnsOf(store.employees())] { return dbf::Table(columns); });
}

} // namespace tolvenar::browse
