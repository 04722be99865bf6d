/*
 * Rewrites the tables of older data folders inside the caller's Transaction, so nothing is stored
 * until that caller commits. One path moves the employee category to its fixed place and starts
 * two other tables empty. The other path swaps text date columns for real date columns, table by
 * table, through withRealDates(). That function returns nothing when a table has no such column,
 * and the table is then not put at all.
 */
#include "store/upgrades.h"

#include "core/dates.h"
#include "store/settings.h"

namespace tolvenar::store {
namespace {

// Equal names mean that the item keeps its name and changes only its type.
struct TextDate {
    QStringView oldName;
    QStringView newName;
};
constexpr TextDate textDates[] = {
    {u"阳历生日", item_names::birthDate},
    {u"工作时间", u"工作时间"},
    {u"任职时间", u"任职时间"},
};

QDate readTextDate(const dbf::Table& table, int row, int column)
{
    if (const QDate date = readDateText(table.text(row, column)); date.isValid())
        return date;
    // The old form has its digits in fixed places, whatever stands between and after them.
    const BytesView text = table.cell(row, column);
    const auto number = [&](size_t at, size_t size) {
        // Offsets count stored bytes, and a Chinese character takes two in GBK: 1985年03月07日 gives
        // 1985, 3 and 7 from offsets 0, 6 and 10. A part beyond the end of the cell reads as 0,
        // which makes the date invalid.
        return at + size <= text.size() ? QByteArrayView(text.substr(at, size)).toInt() : 0;
    };
    return {number(0, 4), number(6, 2), number(10, 2)};
}

/// Nothing when the table has no text dates.
std::optional<dbf::Table> withRealDates(const dbf::Table& table)
{
    dbf::Columns kept;
    dbf::Columns added;
    std::vector<int> sources;
    for (int index = 0; index < table.columnCount(); ++index) {
        const dbf::Column& column = table.column(index);
        const auto* textDate = std::ranges::find(textDates, column.name, &TextDate::oldName);
        if (column.type != dbf::Type::Text || textDate == std::end(textDates)) {
            // A renamed item whose new column already exists gets no second one. Its old text
            // column still goes, being in neither list.
            kept.push_back(column);
        } else if (textDate->newName == textDate->oldName || !table.findColumn(textDate->newName)) {
            added.push_back(dbf::Column::date(textDate->newName));
            sources.push_back(index);
        }
    }
    if (std::ssize(kept) == table.columnCount())
        return std::nullopt;

    dbf::Table upgraded = table.withColumns(withMissing(kept, added));
    for (int row = 0; row < table.rowCount(); ++row) {
        // The added columns follow the kept ones in the order of sources: with 30 kept and two
        // converted, the dates go to columns 30 and 31. The text is read from the old table,
        // because the upgraded one no longer has it.
        for (size_t i = 0; i < sources.size(); ++i)
            upgraded.setDate(row, int(kept.size() + i), readTextDate(table, row, sources[i]));
    }
    return upgraded;
}

} // namespace

bool hasOldLayout(const dbf::Table& employees)
{
    return !beginsWith(employees, fixedColumns());
}

void migrateOldLayout(Transaction& transaction)
{
    dbf::Table& employees = transaction.edit(tables::qirnxszk);

    dbf::Columns columns(employees.columns().begin(), employees.columns().begin() + CategoryColumn);
    columns.push_back(fixedColumns()[CategoryColumn]);
    employees = employees.withColumns(withMissing(columns, memosLast(employees.columns())));

    // Taken after the rearrangement, so that the empty table gets the new column order.
    transaction.put(tables::qirn_llzk, dbf::Table(employees.columns()));
    transaction.put(tables::yg_dgdyzk, dbf::Table(fixedColumns()));
    Settings::markOldLayout(transaction);
}

void laobb_shengji(Transaction& transaction)
{
    const dbf::Container container = transaction.container();
    if (const std::optional<dbf::Table> employees = withRealDates(transaction.table(tables::qirnxszk))) {
        transaction.put(tables::qirnxszk, *employees);
        transaction.put(tables::qirn_llzk, dbf::Table(employees->columns()));
    }
    // Left as text, these copies would lose their dates when an employee is deleted and restored.
    for (const TableId* id : tables::companions) {
        if (!container.lists(id->name()))
            continue;
        if (const std::optional<dbf::Table> upgraded = withRealDates(transaction.table(*id)))
            transaction.put(*id, *upgraded);
    }
}

} // namespace tolvenar::store
