#include "sqlite_twin.h"

#include "core/errors.h"

#include <sqlite3.h>

namespace tolvenar::bench {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement prepare(sqlite3* database, const QString& text)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database, qUtf8Printable(text), -1, &statement, nullptr) != SQLITE_OK)
        throw Failure(QString::fromUtf8(sqlite3_errmsg(database)));
    return {statement, sqlite3_finalize};
}

} // namespace

SqliteTwin::SqliteTwin(const dbf::Table& table)
{
    sqlite3_open(qUtf8Printable(folder_.filePath(u"twin.db"_s)), &database_);
    QStringList columns;
    for (const dbf::Column& column : table.columns())
        columns.append(column.name + u" TEXT"_s);
    run(u"PRAGMA synchronous = FULL"_s);
    run(u"CREATE TABLE employees (%1)"_s.arg(columns.join(u',')));

    run(u"BEGIN"_s);
    const Statement insert =
        prepare(database_, u"INSERT INTO employees VALUES (?%1)"_s.arg(u",?"_s.repeated(columns.size() - 1)));
    for (int row = 0; row < table.rowCount(); ++row) {
        for (int column = 0; column < table.columnCount(); ++column)
            sqlite3_bind_text(insert.get(), column + 1, qUtf8Printable(table.text(row, column)), -1,
                              SQLITE_TRANSIENT);
        sqlite3_step(insert.get());
        sqlite3_reset(insert.get());
    }
    run(u"COMMIT"_s);
}

SqliteTwin::~SqliteTwin()
{
    sqlite3_close_v2(database_);
}

int SqliteTwin::run(const QString& statement)
{
    const Statement prepared = prepare(database_, statement);
    int rows = 0;
    for (; sqlite3_step(prepared.get()) == SQLITE_ROW; ++rows) {
        for (int column = 0; column < sqlite3_column_count(prepared.get()); ++column)
            sqlite3_column_text(prepared.get(), column);
    }
    return rows;
}

} // namespace tolvenar::bench
