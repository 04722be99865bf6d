#include "store/table_files.h"

#include "core/errors.h"
#include "core/gbk.h"
#include "core/journal.h"
#include "core/little_endian.h"
#include "core/paths.h"
#include "dbf/table_reader.h"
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

/// The value as the clerk can find it in another program, or nothing where it holds a character that
/// cannot be shown.
std::optional<QString> shown(BytesView value)
{
    if (gbk::firstInvalidByte(value) || std::ranges::any_of(value, [](char c) { return uchar(c) < 0x20; }))
        return std::nullopt;
    return gbk::decode(trimmedRight(value));
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isDate(BytesView cell)
{
    if (cell.size() != 8 || !std::ranges::all_of(cell, isDigit))
        return false;
    const auto number = [&](size_t at, size_t size) { return QByteArrayView(cell.substr(at, size)).toInt(); };
    const QDate date(number(0, 4), number(4, 2), number(6, 2));
    return date.isValid() && date.year() >= 1;
}

/// Right-aligned digits with an optional sign and decimal point, whose whole part a reader can hold.
bool isNumber(BytesView cell)
{
    BytesView number = trimmed(cell);
    if (number.empty())
        return true;
    if (number.front() == '-')
        number.remove_prefix(1);
    const BytesView whole = number.substr(0, number.find('.'));
    const BytesView fraction = number.substr(whole.size() + (whole.size() < number.size()));
    constexpr size_t largestWhole = 18;
    return whole.size() + fraction.size() > 0 && whole.size() <= largestWhole &&
           std::ranges::all_of(whole, isDigit) && std::ranges::all_of(fraction, isDigit);
}

/// A Julian day number that names a day from the year 1 to 9999, and a time of that day; or nothing.
bool isDateTime(BytesView cell)
{
    if (std::ranges::all_of(cell, [](char c) { return c == ' '; }))
        return true;
    const auto day = readLittle<quint32>(cell);
    constexpr quint32 firstDay = 1721426; // 0001-01-01
    constexpr quint32 lastDay = 5373484;  // 9999-12-31
    constexpr quint32 dayLength = 24 * 60 * 60 * 1000;
    return day == 0 || (day >= firstDay && day <= lastDay && readLittle<quint32>(cell, 4) < dayLength);
}

/// What keeps every reader from reading a value of `type` as we do, or nothing. `value` is a memo's text, or
/// any other cell with its padding.
std::optional<QString> whyUnreadable(dbf::Type type, BytesView value)
{
    const auto notA = [&](const QString& kind) {
        const std::optional<QString> text = shown(value);
        return text ? u"“%1”不是%2"_s.arg(*text, kind) : u"含有不能显示的字符，不是%1"_s.arg(kind);
    };
    switch (type) {
    case dbf::Type::Text:
    case dbf::Type::Memo:
        if (const std::optional<size_t> at = gbk::firstInvalidByte(value))
            return u"从第%1个字节起不是GBK字库中的字符"_s.arg(*at + 1);
        return std::nullopt;
    case dbf::Type::Date:
        if (trimmed(value).empty() || isDate(value))
            return std::nullopt;
        return notA(u"日期"_s);
    case dbf::Type::Number:
        if (isNumber(value))
            return std::nullopt;
        return notA(u"数字"_s);
    case dbf::Type::Logical:
        if (BytesView("TtYyFfNn? ").find(value.front()) != BytesView::npos)
            return std::nullopt;
        return notA(u"逻辑值"_s);
    case dbf::Type::DateTime:
        if (isDateTime(value))
            return std::nullopt;
        return u"不是有效的日期时间"_s;
    case dbf::Type::Integer: return std::nullopt;
    }
    return std::nullopt;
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
        dbf::FileImage file = image(table.tableFile());
        file.bytes = dbf::asEveryReaderReads(file);
        return dbf::readTable(std::move(file), [&] { return image(table.memoFile()); });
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

void requireReadableValues(const dbf::Table& table, const TableId& id, const QString& folder)
{
    // The container's memos are binary, and a four-byte integer is read alike by every reader.
    std::vector<int> checked;
    for (int column = 0; column < table.columnCount(); ++column) {
        const dbf::Type type = table.column(column).type;
        if (type != dbf::Type::Integer && (type != dbf::Type::Memo || id.kind != TableId::Container))
            checked.push_back(column);
    }
    const std::optional<int> numbers = table.findColumn(fixedColumns()[NumberColumn].name, dbf::Type::Text);
    for (int row = 0; row < table.rowCount(); ++row) {
        for (const int column : checked) {
            const dbf::Type type = table.column(column).type;
            const bool isMemo = type == dbf::Type::Memo;
            const BytesView value = isMemo ? table.bytes(row, column) : table.cell(row, column);
            const std::optional<QString> fault = whyUnreadable(type, value);
            if (!fault)
                continue;
            const QString file = isMemo ? id.memoFile() : id.tableFile();
            throw DamagedFile(resolvePath(folder, file.section(u'/', -1)),
                              u"%1中【%2】的内容%3，其他程序也无法读出"_s.arg(
                                  recordNamed(table, numbers, row), table.column(column).name, *fault));
        }
    }
}

} // namespace tolvenar::store
