#pragma once

#include "dbf/table.h"

#include <QTemporaryDir>

struct sqlite3;

namespace tolvenar::bench {

/// The yardstick: the same rows as table `employees` of SQLite, unindexed, with synchronous=FULL.
class SqliteTwin {
public:
    explicit SqliteTwin(const dbf::Table& table);
    ~SqliteTwin();
    Q_DISABLE_COPY_MOVE(SqliteTwin)

    /// Runs one statement, fetches every value that it gives, and returns the number of rows.
    int run(const QString& statement);

private:
    QTemporaryDir folder_;
    sqlite3* database_ = nullptr;
};

} // namespace tolvenar::bench
