#include "store/table_files.h"

#include "core/errors.h"
#include "core/journal.h"
#include "core/paths.h"

namespace tolvenar::store {

dbf::StoredTable readStoredTable(const QString& root, const TableId& id)
{
    const auto image = [&](const QString& file) {
        const QString path = resolvePath(root, file);
        return dbf::FileImage{path, readFile(path)};
    };
    return dbf::readTable(image(id.tableFile()), [&] { return image(id.memoFile()); });
}

dbf::Table underLongNames(const dbf::StoredTable& stored, const TableId& id, const dbf::Container& container,
                          const QString& path)
{
    if (!stored.belongsToContainer && !container.lists(id.name()))
        return stored.table;
    if (std::optional<dbf::Table> table = container.withLongNames(id.name(), stored))
        return *table;
    throw DamagedFile(path, u"它的项目与数据库文件qirnbase.dbc中登记的不一致"_s);
}

dbf::Table readTableOfCopy(const QString& folder, const TableId& id)
{
    const std::map<QString, CommittedFile> files = Journal::committedFiles(folder);
    const auto image = [&](const QString& file) {
        const QString name = file.section(u'/', -1);
        const auto found = files.find(name.toUpper());
        const QString path = resolvePath(folder, name);
        return dbf::FileImage{path, readFile(found == files.end() ? path : found->second.path)};
    };
    const auto read = [&](const TableId& table) {
        return dbf::readTable(image(table.tableFile()), [&] { return image(table.memoFile()); });
    };
    const auto pathOf = [&](const TableId& table) {
        return resolvePath(folder, table.tableFile().section(u'/', -1));
    };

    const dbf::StoredTable stored = read(id);
    if (id.kind != TableId::Member)
        return stored.table;
    const dbf::Container container(read(tables::qirnbase).table, pathOf(tables::qirnbase));
    return underLongNames(stored, id, container, pathOf(id));
}

} // namespace tolvenar::store
