#include "store/table_files.h"

#include "core/errors.h"
#include "core/gbk.h"
#include "core/journal.h"
#include "core/paths.h"
#include "store/items.h"

#include <QDir>

namespace tolvenar::store {

namespace {

QString recordNamed(const dbf::Table& table, std::optional<int> numbers, int row)
{
    if (numbers) {
        const BytesView number = table.bytes(row, *numbers);
        if (!number.empty() && !gbk::firstInvalidByte(number))
            return u"%1为【%2】的记录"_s.arg(table.column(*numbers).name, gbk::decode(number));
    }
    return u"第%1条记录"_s.arg(row + 1);
}

} // namespace

dbf::StoredTable readStoredTable(const QString& root, const TableId& id)
{
    const auto image = [&](const QString& file) {
        const QString path = resolvePath(root, file);
        requireOwnFile(path);
        return dbf::FileImage{path, readFile(path)};
    };
    return dbf::readTable(image(id.tableFile()), [&] { return image(id.memoFile()); });
}

void requireOwnFile(const QString& path)
{
    // A table that we read through a link, we would later patch through it.
    if (const QString reason = whyNoPlainFile(path); !reason.isEmpty())
        throw DamagedFile(path, reason);
}

dbf::Table underLongNames(const dbf::StoredTable& stored, const TableId& id, const dbf::Container& container,
                          const QString& path)
{
    const bool listed = container.lists(id.name());
    if (!stored.belongsToContainer && !listed)
        return stored.table;
    if (std::optional<dbf::Table> table = container.withLongNames(id.name(), stored))
        return *table;

    // A table's header agrees with its rows on how many columns it has, so where the container lists another
    // number of them, or none, the container is the likelier to be damaged; where only a name differs, either
    // may be. Each message names both, since a table from elsewhere may simply not belong with this
    // container.
    const auto native = QDir::toNativeSeparators;
    if (!listed)
        throw DamagedFile(container.path(), u"它没有登记数据表【%1】"_s.arg(native(path)));
    if (container.columnNames(id.name()).size() != stored.table.columnCount())
        throw DamagedFile(container.path(), u"它所登记的项目与数据表【%1】不符"_s.arg(native(path)));
    throw DamagedFile(path, u"它的项目与数据库文件【%1】中登记的不一致"_s.arg(native(container.path())));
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

void requireReadableTexts(const dbf::Table& table, const TableId& id, const QString& folder)
{
    std::vector<int> texts;
    for (int column = 0; column < table.columnCount(); ++column) {
        const dbf::Type type = table.column(column).type;
        if (type == dbf::Type::Text || (type == dbf::Type::Memo && id.kind != TableId::Container))
            texts.push_back(column);
    }
    const std::optional<int> numbers = table.findColumn(fixedColumns()[NumberColumn].name, dbf::Type::Text);
    for (int row = 0; row < table.rowCount(); ++row) {
        for (const int column : texts) {
            const bool isMemo = table.column(column).type == dbf::Type::Memo;
            const BytesView value = isMemo ? table.bytes(row, column) : table.cell(row, column);
            if (const std::optional<size_t> at = gbk::firstInvalidByte(value)) {
                const QString file = isMemo ? id.memoFile() : id.tableFile();
                throw DamagedFile(
                    resolvePath(folder, file.section(u'/', -1)),
                    u"%1中【%2】的内容从第%3个字节起不是GBK字库中的字符，其他程序也无法读出"_s.arg(
                        recordNamed(table, numbers, row), table.column(column).name,
                        QString::number(*at + 1)));
            }
        }
    }
}

} // namespace tolvenar::store
