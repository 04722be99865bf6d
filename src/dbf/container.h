#pragma once

#include "dbf/table_reader.h"

namespace tolvenar::dbf {

/// A database container: the table that lists member tables and holds their long column names.
/// Rows of kinds that we do not use are kept. Members are known by name alone: the file paths and the
/// code that a container may hold are never followed.
class Container {
public:
    /// One without members.
    Container();
    /// Throws DamagedFile when `table` is no container.
    Container(Table table, const QString& path);

    const Table& table() const { return table_; }
    /// The file that it was read from; empty for a new one.
    const QString& path() const { return path_; }

    bool lists(const QString& member) const { return memberRow(member).has_value(); }
    /// The member's column names in order; none when it is not listed.
    QStringList columnNames(const QString& member) const;
    /// The stored table under its long names, or nothing when the two disagree.
    std::optional<Table> withLongNames(const QString& member, const StoredTable& stored) const;

    /// Lists the member with these columns, in place of any that it had.
    void put(const QString& member, const Columns& columns);
    void remove(const QString& member);

private:
    std::optional<int> memberRow(const QString& member) const;
    int addObject(qint64 parent, BytesView type, const QString& name, BytesView property = {});

    Table table_;
    QString path_;
};

} // namespace tolvenar::dbf
