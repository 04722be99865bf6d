#include "store/table_files.h"

#include "core/errors.h"
#include "core/file_system.h"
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
    const TableId copy{id.name(), id.kind};
    const dbf::StoredTable stored = readStoredTable(folder, copy);
    if (id.kind != TableId::Member)
        return stored.table;
    const TableId containerCopy{tables::qirnbase.name(), TableId::Container};
    const dbf::Container container(readStoredTable(folder, containerCopy).table,
                                   resolvePath(folder, containerCopy.tableFile()));
    return underLongNames(stored, id, container, resolvePath(folder, copy.tableFile()));
}

} // namespace tolvenar::store
