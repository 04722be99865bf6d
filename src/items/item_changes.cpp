#include "items/item_changes.h"

#include "core/errors.h"
#include "core/gbk.h"
#include "items/item_name.h"
#include "store/transaction.h"

namespace tolvenar::items {
namespace {

using namespace store;

/// A table that carries the user items after columns of its own.
struct Carrier {
    dbf::Table& table;
    int ownColumns;
};

/// The rows that a mirror table was last left with. They are never worth refusing a step for.
dbf::Table leftIn(Store& store, const TableId& mirror)
{
    try {
        return store.table(mirror);
    } catch (const DamagedFile&) {
        return {};
    }
}

void reshape(dbf::Table& table, dbf::Columns columns)
{
    if (std::ssize(columns) > dbf::maximumColumns)
        throw Refusal(u"对不起，员工资料项目的数量已经达到上限，无法再容纳【%1】项目！\n"
                      "请先删除不再使用的项目。"_s.arg(columns[dbf::maximumColumns].name));
    if (columns != table.columns())
        table = table.withColumns(std::move(columns));
}

std::vector<Carrier> editCarriers(Transaction& transaction)
{
    dbf::Table& employees = transaction.edit(tables::qirnxszk);
    dbf::Table& workingCopy =
        transaction.put(tables::qirn_llzk, leftIn(transaction.store(), tables::qirn_llzk));
    reshape(workingCopy, employees.columns());
    std::vector<Carrier> carriers{{employees, fixedItemCount}, {workingCopy, fixedItemCount}};
    for (const TableId* companion : tables::companions)
        carriers.push_back({transaction.edit(*companion), int(ownColumnsOf(*companion).size())});
    return carriers;
}

dbf::Column userItem(Store& store, const QString& name)
{
    const dbf::Table employees = store.employees();
    const std::optional<int> column = employees.findColumn(name);
    if (!column || *column < fixedItemCount)
        throw Refusal(u"对不起，本系统中没有可以修改或删除的【%1】项目！"_s.arg(name));
    return employees.column(*column);
}

} // namespace

gbk::PlacedTexts storedTexts(const std::vector<NewItem>& items)
{
    gbk::PlacedTexts names;
    for (const NewItem& item : items)
        names.push_back({item.where, item.name});
    return names;
}

void addItems(Store& store, std::vector<NewItem> items, const Progress& progress)
{
    gbk::requireEncodable(storedTexts(items));
    std::ranges::stable_sort(items, {}, &NewItem::position);
    dbf::Columns columns = store.employees().columns();
    for (const NewItem& item : items) {
        checkItemName(item.name);
        columns = withMissing(std::move(columns), {itemColumn(gbk::upperLatin(item.name), item.kind)});
    }

    Transaction transaction(store);
    // The register is the widest and comes first, so a refusal names the first item for which there is no
    // room.
    std::vector<const TableId*> carriers(tables::companions.begin(), tables::companions.end());
    carriers.push_back(&tables::qirnxszk);
    for (const TableId* id : carriers) {
        dbf::Table& table = transaction.edit(*id);
        reshape(table, withMissing(table.columns(), columns));
    }
    transaction.put(tables::qirn_llzk, dbf::Table(columns));
    transaction.commit(progress);
}

QString renameItem(Store& store, const QString& oldName, const QString& newName)
{
    gbk::requireEncodable(renamedTexts(newName));
    if (newName.isEmpty())
        throw Refusal(u"对不起，修改的项目名称不能为空！"_s);
    checkItemName(newName);
    dbf::Column renamed = userItem(store, oldName);
    renamed.name = newName;

    Transaction transaction(store);
    for (const auto& [table, ownColumns] : editCarriers(transaction)) {
        if (table.findColumn(newName))
            throw Refusal(
                u"对不起，项目名称【%1】本系统中已经存在！\n请使用系统没有的项目名称！"_s.arg(newName));
        const std::optional<int> column = table.findColumn(oldName);
        if (!column)
            continue;
        if (*column >= ownColumns)
            table.renameColumn(*column, newName);
        else
            reshape(table, withMissing(table.columns(), {renamed}));
    }
    transaction.commit();
    return store.employees().column(store.employees().columnIndex(newName)).name;
}

gbk::PlacedTexts renamedTexts(const QString& newName)
{
    return {{u"【修改为的项目名称】"_s, newName}};
}

void deleteItem(Store& store, const QString& name)
{
    const dbf::Column item = userItem(store, name);
    Transaction transaction(store);
    for (const auto& [table, ownColumns] : editCarriers(transaction)) {
        const std::optional<int> column = table.findColumn(item.name);
        if (!column || *column < ownColumns)
            continue;
        dbf::Columns remaining = table.columns();
        remaining.erase(remaining.begin() + *column);
        reshape(table, std::move(remaining));
    }
    transaction.commit();
}

void reorderItems(Store& store, const QStringList& order, const Progress& progress)
{
    Transaction transaction(store);
    dbf::Table& employees = transaction.edit(tables::qirnxszk);

    dbf::Columns items = userItems(employees);
    std::ranges::stable_sort(items, {}, [&](const dbf::Column& item) {
        const qsizetype place = order.indexOf(item.name);
        return place < 0 ? order.size() : place;
    });
    const dbf::Columns fixed(employees.columns().begin(), employees.columns().begin() + fixedItemCount);
    reshape(employees, withMissing(fixed, memosLast(items)));

    transaction.put(tables::qirn_llzk, dbf::Table(employees.columns()));
    transaction.put(tables::yg_dgdyzk, leftIn(store, tables::yg_dgdyzk).withColumns(fixedColumns()));
    transaction.commit(progress);
}

} // namespace tolvenar::items
