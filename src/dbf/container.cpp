/*
 * Keeps the catalogue of a database as rows of one table, where each object has a number and the
 * number of its parent. A member table is a "Table" row under the database, and its columns are
 * "Field" rows under that, in column order. Lookups find the member's row first and then collect
 * its children. Changes go through remove(), which renumbers the objects so that addObject() can
 * number new ones by row.
 */
#include "dbf/container.h"

#include "core/errors.h"
#include "core/gbk.h"
#include "core/little_endian.h"
#include "dbf/queries.h"

#include <QSet>

namespace tolvenar::dbf {
namespace {

// Positions in containerColumns(), whose first five columns must keep this order.
enum ContainerColumn { Id, Parent, Kind, Name, Property };
constexpr qint64 databaseId = 1;

Columns containerColumns()
{
    return {Column::integer(u"OBJECTID"),     Column::integer(u"PARENTID"), Column::text(u"OBJECTTYPE", 10),
            Column::text(u"OBJECTNAME", 128), Column::memo(u"PROPERTY"),    Column::memo(u"CODE"),
            Column::text(u"RIINFO", 6),       Column::memo(u"USER")};
}

/// One entry of an object's PROPERTY: its total length, the size of its key, the key and the value.
Bytes property(char key, const Bytes& value)
{
    Bytes entry;
    // The 7 is 4 bytes of length, 2 of key size and 1 of key, so the length counts itself: a
    // one-byte value makes an entry of 8.
    appendLittle<quint32>(entry, 7 + value.size());
    appendLittle<quint16>(entry, 1);
    return entry + key + value;
}

/// A header's name is the start of the long name, perhaps numbered to make it unique.
bool abbreviates(BytesView shortName, const QString& longName)
{
    // Drops trailing digits and underscores, so "ADDRESS_12" is compared as "ADDRESS". A name made
    // of nothing else leaves an empty stem, which fits every long name.
    const BytesView stem = shortName.substr(0, shortName.find_last_not_of("0123456789_") + 1);
    const Bytes whole = gbk::encode(longName);
    return whole.size() >= stem.size() &&
           QByteArrayView(stem).compare(QByteArrayView(whole).first(qsizetype(stem.size())),
                                        Qt::CaseInsensitive) == 0;
}

} // namespace

Container::Container() : table_(containerColumns())
{
    constexpr char versionKey = 0x18;
    // Must be the first object added: row 0 gets number 1, which is the databaseId that the others
    // name as their parent.
    addObject(databaseId, "Database", u"Database"_s, property(versionKey, {0, 0, 0, 10}));
    for (const QString& name : {u"TransactionLog"_s, u"StoredProceduresSource"_s, u"StoredProceduresObject"_s,
                                u"StoredProceduresDependencies"_s})
        addObject(databaseId, "Database", name);
}

Container::Container(Table table, const QString& path) : table_(std::move(table)), path_(path)
{
    const Columns expected = containerColumns();
    // Checks the column count first, so that the comparison cannot run past the end. Columns after
    // PROPERTY may differ.
    if (table_.columnCount() <= Property ||
        !std::equal(expected.begin(), expected.begin() + Property + 1, table_.columns().begin()))
        throw DamagedFile(path, u"不是数据库文件"_s);
}

QStringList Container::columnNames(const QString& member) const
{
    QStringList names;
    if (const std::optional<int> listed = memberRow(member)) {
        const qint64 id = table_.integer(*listed, Id);
        for (int row = 0; row < table_.rowCount(); ++row) {
            if (table_.integer(row, Parent) == id && table_.bytes(row, Kind) == "Field")
                names.append(gbk::upperLatin(table_.text(row, Name)));
        }
    }
    return names;
}

std::optional<Table> Container::withLongNames(const QString& member, const StoredTable& stored) const
{
    const QStringList names = columnNames(member);
    Columns columns = stored.table.columns();
    // A different number of names, or one name used twice, means that the catalogue does not
    // describe this table.
    if (names.size() != std::ssize(columns) || QSet(names.begin(), names.end()).size() != names.size())
        return std::nullopt;
    for (qsizetype i = 0; i < names.size(); ++i) {
        // Names are matched by position, so this also catches a catalogue whose columns stand in
        // another order, as far as the short names show it.
        if (names[i].isEmpty() || !gbk::canEncode(names[i]) || !abbreviates(stored.shortNames[i], names[i]))
            return std::nullopt;
        columns[i].name = names[i];
    }
    // Only the names change; the row pages and the memo file are those of the stored table.
    return Table(std::move(columns), stored.table.rowPages(), stored.table.memoFile());
}

void Container::put(const QString& member, const Columns& columns)
{
    constexpr char fileKey = 1;
    constexpr char classKey = 2;

    // Removing first makes this a replacement, and leaves the numbering without gaps for the rows
    // added next.
    remove(member);
    const int row =
        addObject(databaseId, "Table", member,
                  property(classKey, {1}) + property(fileKey, gbk::encode(member) + ".dbf" + '\0'));
    for (const Column& column : columns)
        addObject(table_.integer(row, Id), "Field", column.name);
}

void Container::remove(const QString& member)
{
    // A container from elsewhere may list a member twice.
    while (const std::optional<int> listed = memberRow(member)) {
        // Read before the rows go, because the children are found by it.
        const qint64 id = table_.integer(*listed, Id);
        table_.removeRows(
            rowsWhere(table_, [&](int row) { return row == *listed || table_.integer(row, Parent) == id; }));
    }

    // Objects are numbered by their row, and deleted rows have left gaps.
    QHash<qint64, qint64> newIds;
    // The whole map is built before a number is overwritten. If 1, 2 and 5 are left, they become
    // 1, 2 and 3, and children of 5 now point to 3. A parent that no longer exists becomes 0.
    for (int row = 0; row < table_.rowCount(); ++row)
        newIds.insert(table_.integer(row, Id), row + 1);
    for (int row = 0; row < table_.rowCount(); ++row) {
        table_.setInteger(row, Id, row + 1);
        table_.setInteger(row, Parent, newIds.value(table_.integer(row, Parent)));
    }
}

std::optional<int> Container::memberRow(const QString& member) const
{
    for (int row = 0; row < table_.rowCount(); ++row) {
        // The first match wins, which is why remove() asks again until none is left.
        if (table_.bytes(row, Kind) == "Table" &&
            table_.text(row, Name).compare(member, Qt::CaseInsensitive) == 0)
            return row;
    }
    return std::nullopt;
}

int Container::addObject(qint64 parent, BytesView type, const QString& name, BytesView property)
{
    const int row = table_.appendRow();
    // Unique only while existing objects are numbered by row. With 1, 2 and 5 left in place, the
    // second new object would be another 5.
    table_.setInteger(row, Id, row + 1);
    table_.setInteger(row, Parent, parent);
    table_.setBytes(row, Kind, type);
    table_.setText(row, Name, name);
    table_.setBytes(row, Property, property);
    return row;
}

} // namespace tolvenar::dbf
