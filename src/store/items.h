#pragma once

#include "dbf/table.h"
#include "store/tables.h"

/// An item is a column of the employee table. The working copy has the same columns in the same order;
/// the register and the archive have columns of their own and then a copy of each user item.
namespace tolvenar::store {

/// The columns that every item-carrying table begins with. User items follow.
enum FixedItem { NumberColumn, NameColumn, SexColumn, EthnicGroupColumn, CategoryColumn };
inline constexpr int fixedItemCount = 5;
/// The bytes of an employee's number.
inline constexpr int numberWidth = 10;

enum class ItemKind { Text, Date, Memo };
inline constexpr int textItemWidth = 60;

ItemKind kindOf(const dbf::Column& column);
dbf::Column itemColumn(QStringView name, ItemKind kind);

dbf::Columns fixedColumns();
dbf::Columns userItems(const dbf::Table& employees);
/// The single-line items in their order, then the memo items in theirs.
dbf::Columns memosLast(dbf::Columns items);
/// `columns`, followed by those of `items` whose names they lack.
dbf::Columns withMissing(dbf::Columns columns, const dbf::Columns& items);

/// The first post and up to five transfers; each takes a date, a post and a notes column.
inline constexpr int postsPerEmployee = 6;
/// The fixed items and the 18 post columns of `qirnrsdl`.
dbf::Columns registerOwnColumns();

inline constexpr int deletionDateColumn = fixedItemCount;
/// The fixed items and the deletion date of `qirnsqcd`.
dbf::Columns archiveOwnColumns();
/// The columns of one of `tables::companions` that come before its copies of the user items.
dbf::Columns ownColumnsOf(const TableId& companion);

/// Whether the table's first columns have these names and types.
bool beginsWith(const dbf::Table& table, const dbf::Columns& columns);

/// Items that mean something to the program when the clerk has defined them.
namespace item_names {
inline constexpr QStringView birthDate = u"出生年月";
inline constexpr QStringView workUnit = u"工作单位";
inline constexpr QStringView mobile = u"手机号码";
inline constexpr QStringView education = u"学历";
inline constexpr QStringView politicalStatus = u"政治面貌";
inline constexpr QStringView post = u"工作岗位";
} // namespace item_names

} // namespace tolvenar::store
