#pragma once

#include "core/gbk.h"
#include "store/store.h"

/// The changes that the clerk makes to the record's layout. Each is one transaction over every table that
/// carries the items, and writes a table at most once.
///
/// An item may bear the name of one of the register's or the archive's own columns. It then has no copy in
/// that table, and the own column is never touched on its behalf.
namespace tolvenar::items {

struct NewItem {
    QString name;
    store::ItemKind kind = store::ItemKind::Text;
    int position = 0;
    QString where = u"【项目名称】"_s; ///< where the clerk typed the name, as a refusal names it
};

/// The names that addItems() gives, for the check before the question.
gbk::PlacedTexts storedTexts(const std::vector<NewItem>& items);

/// Appends the items by ascending position, equal ones in the order given, and passes over names that are
/// taken. Even when nothing is new, it empties the working copy and completes the register and the archive.
void addItems(store::Store& store, std::vector<NewItem> items, const Progress& progress = {});

/// Refuses a new name that is empty, breaks the name rule, or belongs to a column of any of the tables.
/// Returns the name as stored, with its Latin letters in capitals.
QString renameItem(store::Store& store, const QString& oldName, const QString& newName);
/// The name that renameItem() gives, named by the rename page's box, for the check before the question.
gbk::PlacedTexts renamedTexts(const QString& newName);

void deleteItem(store::Store& store, const QString& name);

/// Puts the user items into this order, the memo items after all others. No item is lost to an order that
/// is out of date: unknown names are ignored, and items that it leaves out follow those that it names.
void reorderItems(store::Store& store, const QStringList& order, const Progress& progress = {});

} // namespace tolvenar::items
