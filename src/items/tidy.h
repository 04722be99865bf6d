#pragma once

#include "store/store.h"

namespace tolvenar::items {

/// What the clerk reads while the database is re-ordered or formatted.
inline const QString tidyingText = u"正在整理员工档案数据库，请等待..........."_s;

/// Rewrites the employee table in the order of a text or date item; equal values keep their order.
/// Records that still lack a number or a name follow the sorted ones as they stood, and wholly blank
/// records go. A table without one complete record is left alone.
void sortRecords(store::Store& store, const QString& item, Qt::SortOrder order);

/// Returns the employee data to that of a new installation: no records, no user items, no photos and no
/// post item. The other settings stay.
void formatDatabase(store::Store& store, const Progress& progress = {});

} // namespace tolvenar::items
