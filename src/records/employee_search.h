#pragma once

#include "dbf/table.h"

/// Ways to pick rows of a table that begins with the fixed items. Rows come in table order. A text is
/// compared trimmed and case by case, and one that GBK cannot hold matches nobody.
namespace tolvenar::records {

dbf::Rows namedRows(const dbf::Table& table);
/// Those of `rows` whose cell equals, begins with or contains the text.
dbf::Rows equalTo(const QString& text, const dbf::Table& table, int column, dbf::Rows rows);
dbf::Rows beginningWith(const QString& text, const dbf::Table& table, int column, dbf::Rows rows);
dbf::Rows containing(const QString& text, const dbf::Table& table, int column, dbf::Rows rows);

/// The employees with this number and this name. One of the two may be left empty, but not both.
dbf::Rows findExactly(const dbf::Table& employees, const QString& number, const QString& name);
/// Likewise, but a short name given alone also finds the names that begin with it. Refuses, rather than
/// find nobody, a number or a name that GBK cannot hold.
dbf::Rows search(const dbf::Table& employees, const QString& number, const QString& name);

QStringList textsOf(const dbf::Table& table, int column, const dbf::Rows& rows);

} // namespace tolvenar::records
