/*
 * Builds the list of items on offer, orders the ticked ones into table columns, and keeps a choice
 * in the store between uses. Items are matched by name, not by position, so a remembered choice
 * still applies when columns have moved. An item no longer in the table drops out of the result.
 */
#include "browse/outputs/item_choice.h"

#include "core/errors.h"
#include "dbf/queries.h"
#include "store/transaction.h"

#include <cmath>

namespace tolvenar::browse {
namespace {

// Must keep the order of rememberedColumns, as the values serve as column indexes.
enum RememberedColumn { Item, Ticked, OrderNumber };

dbf::Columns rememberedColumns()
{
    return {dbf::Column::text(u"项目名称", 100), dbf::Column::logical(u"项目选择"),
            dbf::Column::text(u"顺序号", orderNumberWidth)};
}

// Pairs compare by number first, then by text. Empty ranks at minus infinity, "２" as 2 and so
// before "10", and "abc" at plus infinity, where the text decides. Typed "inf" does parse, but the
// finite test sends it to the texts.
std::pair<double, QString> rankOf(const ChoiceRow& row)
{
    if (row.orderNumber.isEmpty())
        return {-qInf(), {}};
    // An input method may have typed full-width digits.
    bool isNumber = false;
    const double number = row.orderNumber.normalized(QString::NormalizationForm_KC).toDouble(&isNumber);
    return isNumber && std::isfinite(number) ? std::pair(number, QString())
                                             : std::pair(qInf(), row.orderNumber);
}

} // namespace

ItemChoice itemsOnOffer(const dbf::Table& employees)
{
    ItemChoice choice;
    // Starting at the sex column passes over number and name, which chosenColumns puts in front
    // itself.
    for (int column = store::SexColumn; column < employees.columnCount(); ++column)
        choice.push_back({employees.column(column).name});
    return choice;
}

std::vector<int> chosenColumns(const ItemChoice& choice, const dbf::Table& employees)
{
    ItemChoice ticked;
    std::ranges::copy_if(choice, std::back_inserter(ticked), &ChoiceRow::isTicked);
    // Stable, so that equal order numbers leave the items in the order of the choice.
    std::ranges::stable_sort(ticked, {}, rankOf);

    std::vector<int> columns{store::NumberColumn, store::NameColumn};
    for (const ChoiceRow& row : ticked) {
        if (const std::optional<int> column = employees.findColumn(row.item))
            columns.push_back(*column);
    }
    return columns;
}

// Stores unticked rows too, with their order numbers, in a new table put under the same id; commit
// comes after the last row.
void rememberChoice(store::Store& store, const ItemChoice& choice)
{
    store::Transaction transaction(store);
    dbf::Table& table = transaction.put(dyzdxc_bc, dbf::Table(rememberedColumns()));
    for (const ChoiceRow& entry : choice) {
        const int row = table.appendRow();
        table.setText(row, Item, entry.item);
        table.setLogical(row, Ticked, entry.isTicked);
        table.setText(row, OrderNumber, entry.orderNumber);
    }
    transaction.commit();
}

// The offer decides which items appear and in what order; the table only fills in ticks and
// numbers. An item it lacks keeps its values from the offer, and of several rows for one item the
// first counts.
ItemChoice withRememberedChoice(store::Store& store, ItemChoice offer)
{
    if (!store.has(dyzdxc_bc))
        return offer;
    const dbf::Table table = store.table(dyzdxc_bc);
    if (!store::beginsWith(table, rememberedColumns()))
        throw DamagedFile(store.path(dyzdxc_bc.tableFile()), u"表的结构不正确"_s);
    for (ChoiceRow& entry : offer) {
        const dbf::Rows rows =
            dbf::rowsWhere(table, [&](int row) { return table.text(row, Item) == entry.item; });
        if (!rows.empty())
            entry = {entry.item, table.logical(rows.front(), Ticked), table.text(rows.front(), OrderNumber)};
    }
    return offer;
}

} // namespace tolvenar::browse
