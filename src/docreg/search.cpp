/*
 * Finds documents by striking out rows. matchingRows() starts with all rows of a table and lets
 * each condition remove those that fail it, so conditions are joined by "and", while the columns
 * within one text condition are joined by "or". search() does this for the live register and, if
 * asked, for each archived year, and gathers what is left in one result.
 */
#include "docreg/search.h"

#include "core/errors.h"
#include "core/gbk.h"
#include "dbf/queries.h"
#include "docreg/tables.h"
#include "docreg/year_archive.h"

#include <unordered_set>

namespace tolvenar::docreg {
namespace {

void narrow(dbf::Rows& rows, const dbf::Table& table, const TextCondition& condition)
{
    if (condition.text.isEmpty())
        return;
    if (!gbk::canEncode(condition.text)) {
        rows.clear();
        return;
    }
    // Encoded once and compared as bytes, so that no cell has to be decoded for the comparison.
    const Bytes text = gbk::encode(condition.text);
    std::vector<int> columns;
    for (const QString& name : condition.columns)
        columns.push_back(table.columnIndex(name));
    std::erase_if(rows, [&](int row) {
        // A row goes when none of the columns has the text. Without any columns that holds for all
        // rows, so nothing would be found.
        return std::ranges::none_of(columns, [&](int column) {
            const BytesView value = table.bytes(row, column);
            return condition.isExact ? value == text : gbk::contains(value, text);
        });
    });
}

bool meets(QDate date, const DateCondition& condition)
{
    switch (condition.precision) {
    case DateCondition::Year: return date.year() == condition.year;
    case DateCondition::Month: return date.year() == condition.year && date.month() == condition.month;
    case DateCondition::Day: break;
    }
    // QDate(2023, 2, 30) is invalid, and Qt treats invalid dates as equal, so such a condition
    // meets the rows without a date.
    return date == QDate(condition.year, condition.month, condition.day);
}

dbf::Rows matchingRows(const dbf::Table& table, const Query& query)
{
    dbf::Rows rows = dbf::allRows(table);
    for (const DateCondition& condition : query.dates) {
        const int column = table.columnIndex(condition.column);
        std::erase_if(rows, [&](int row) { return !meets(table.date(row, column), condition); });
    }
    for (const TextCondition& condition : query.texts)
        narrow(rows, table, condition);
    return rows;
}

} // namespace

QStringList keywordColumns(Kind kind)
{
    QStringList names;
    for (const dbf::Column& column : describe(kind).columns) {
        if (column.type == dbf::Type::Text || column.type == dbf::Type::Memo)
            names.append(column.name);
    }
    return names;
}

SearchResult search(store::Store& store, const Query& query)
{
    // All texts are checked before a table is read, so a refusal comes before any search work.
    for (const TextCondition& condition : query.texts)
        gbk::requireSearchable(condition.text, condition.where);
    const KindDescription& kind = describe(query.kind);
    SearchResult result;
    // The keys point into tables that the result holds on to.
    std::unordered_set<BytesView> listed;

    const auto list = [&](const store::TableId& id, const dbf::Table& table, bool isLive) {
        dbf::Rows rows = matchingRows(table, query);
        if (query.includesArchives) {
            const int key = table.columnIndex(kind.keyColumn);
            // insert() stands left of && so that live rows enter their keys too, although isLive
            // keeps them all, repeats included. With 7 live and 7 and 8 in an archive, only 8 is
            // added, and an 8 from a later year is dropped. Only rows that met the conditions
            // enter a key: a live document that fails them does not hide an archived one with its
            // number.
            std::erase_if(rows,
                          [&](int row) { return !listed.insert(table.bytes(row, key)).second && !isLive; });
        }
        result.documents.append(query.kind, id, table, std::move(rows));
    };

    list(kind.table, readRegister(store, query.kind), true);
    // A std::set runs in ascending order, so of two archives that hold the same key the earlier
    // year's document is listed.
    for (const int year : query.includesArchives ? archivedYears(store) : std::set<int>()) {
        // Stands inside the loop, so a damaged table costs only its own documents and the later
        // years are still searched.
        try {
            if (const std::optional<dbf::Table> archive = readArchive(store, year, query.kind))
                list(archiveTable(year, query.kind), *archive, false);
        } catch (const DamagedFile& damage) {
            result.passedOver.push_back({Title::Special,
                                         damage.notice().text + u"\n浏览结果中不包括该文件中的资料。"_s,
                                         Icon::Exclamation});
        }
    }
    return result;
}

QStringList filledValues(const dbf::Table& table, int column)
{
    QStringList values;
    for (int row = 0; row < table.rowCount(); ++row) {
        if (QString value = table.text(row, column); !value.isEmpty())
            values.append(std::move(value));
    }
    return values;
}

} // namespace tolvenar::docreg
