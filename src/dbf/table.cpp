/*
 * Reads and writes typed cells in rows of stored bytes. A shared, constant layout gives the offset
 * of each column, rows_ holds the fixed-length rows, and a memo cell holds only the number of a
 * block in memos_. Readers decode from cell(); setters check the column type, build the new bytes
 * and put them in place through writableCell(), which keeps other copies of the table unaffected.
 * Replaced memo texts stay in memos_ until withRows() builds a new table, which removeRows() and
 * compacted() use.
 */
#include "dbf/table.h"

#include "core/dates.h"
#include "core/errors.h"
#include "core/gbk.h"
#include "core/little_endian.h"
#include "dbf/queries.h"

#include <charconv>
#include <cstring>

namespace tolvenar::dbf {
namespace {

// Cells of these types are zero bytes when blank: a memo then points at block 0, the empty text,
// and a date with time has day 0, which date() reads as no date.
bool isBinary(Type type)
{
    return type == Type::Memo || type == Type::Integer || type == Type::DateTime;
}

// Parsing stops at the first character that is not a digit, so "12.75" gives 12 and "-3.5" gives
// -3. A blank cell gives 0. Leading blanks are not skipped, so padded numbers must be trimmed
// first.
qint64 leadingNumber(BytesView digits)
{
    qint64 number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

// Numbers stand at the right of their cell: 42 in a column of width 5 becomes three blanks and
// "42". A number that is too long throws before anything is copied, so the cell keeps its old
// value.
QByteArray fitted(const QByteArray& digits, const Column& column)
{
    if (digits.size() > column.width)
        throw Refusal(
            u"对不起，【%1】的数值%2太大，无法保存！"_s.arg(column.name, QString::fromLatin1(digits)));
    return digits.rightJustified(column.width);
}

} // namespace

// Every way of making or renaming columns comes through here, so the offsets, the blank row and
// the upper-case names always fit together.
std::shared_ptr<const Table::Layout> Table::layOut(Columns columns)
{
    if (std::ssize(columns) > maximumColumns)
        throw Refusal(u"对不起，一个数据表最多只能有%1个项目！"_s.arg(maximumColumns));

    // A row opens with its deletion mark.
    Layout layout{std::move(columns), {1}, {}, " "};
    for (int index = 0; Column & column : layout.columns) {
        if (!column.isSound())
            throw Failure(u"column %1 has an impossible width"_s.arg(column.name));
        // The result is dropped; the call is there to throw for a name that GBK cannot hold.
        gbk::encode(column.name);
        column.name = gbk::upperLatin(column.name);
        if (column.type == Type::Memo)
            layout.memoColumns.push_back(index);
        layout.blankRow.append(column.width, isBinary(column.type) ? '\0' : ' ');
        // This is the end of the column and the start of the next. Widths of 10 and 4 give the
        // offsets 1, 11 and 15, the last being the row's length, so cell() can take a width from
        // two neighbours.
        layout.offsets.push_back(int(layout.blankRow.size()));
        ++index;
    }
    return std::make_shared<const Layout>(std::move(layout));
}

Table::Table(Columns columns) : layout_(layOut(std::move(columns))), rows_(layout_->blankRow.size()) {}

Table::Table(Columns columns, RowPages rows, MemoFile memos)
    : layout_(layOut(std::move(columns))), rows_(std::move(rows)), memos_(std::move(memos))
{
    Q_ASSERT(rows_.rowSize() == layout_->blankRow.size());
}

std::optional<int> Table::findColumn(QStringView name) const
{
    // layOut() has put the stored names in upper case, so only the name sought needs converting.
    // Of two columns with the same name, the first is found.
    const auto found = std::ranges::find(columns(), gbk::upperLatin(name.toString()), &Column::name);
    return found == columns().end() ? std::nullopt : std::optional(int(found - columns().begin()));
}

std::optional<int> Table::findColumn(QStringView name, Type type) const
{
    const std::optional<int> index = findColumn(name);
    return index && column(*index).type == type ? index : std::nullopt;
}

int Table::columnIndex(QStringView name) const
{
    if (const std::optional<int> index = findColumn(name))
        return *index;
    throw Failure(u"no column named %1"_s.arg(name));
}

BytesView Table::bytes(int row, int column) const
{
    // A memo cell holds a block number, so its text comes from the memo file and is not trimmed.
    const BytesView stored = cell(row, column);
    return this->column(column).type == Type::Memo ? memos_.text(readLittle<quint32>(stored))
                                                   : trimmed(stored);
}

QString Table::text(int row, int column) const
{
    switch (this->column(column).type) {
    case Type::Date: return dateText(date(row, column));
    case Type::DateTime: return dateTimeText(dateTime(row, column));
    case Type::Integer: return QString::number(integer(row, column));
    default: return gbk::decode(bytes(row, column));
    }
}

QDate Table::date(int row, int column) const
{
    if (this->column(column).type == Type::DateTime) {
        // The first four bytes are a Julian day number. The year check turns 0, and any day
        // outside the years 1 to 9999, into an invalid date.
        const QDate day = QDate::fromJulianDay(readLittle<qint32>(cell(row, column)));
        return day.year() >= 1 && day.year() <= 9999 ? day : QDate();
    }
    require(column, Type::Date);
    // 20141008 splits into 2014, 10 and 8. A blank cell reads as 0 and gives an invalid date.
    const auto digits = int(leadingNumber(cell(row, column)));
    return digits <= 0 ? QDate() : QDate(digits / 10000, digits / 100 % 100, digits % 100);
}

QDateTime Table::dateTime(int row, int column) const
{
    require(column, Type::DateTime);
    const QDate day = date(row, column);
    if (!day.isValid())
        return {};
    // The second four bytes count the milliseconds since midnight.
    return {day, QTime::fromMSecsSinceStartOfDay(readLittle<qint32>(cell(row, column), 4))};
}

qint64 Table::integer(int row, int column) const
{
    if (this->column(column).type == Type::Integer)
        return readLittle<qint32>(cell(row, column));
    return leadingNumber(bytes(row, column));
}

bool Table::logical(int row, int column) const
{
    return BytesView("TtYy").find(cell(row, column)[0]) != BytesView::npos;
}

void Table::setBytes(int row, int column, BytesView value)
{
    if (this->column(column).type == Type::Memo) {
        // The memo file only grows, so writing the same text again must not append another entry.
        if (value != bytes(row, column))
            setMemo(row, column, value);
        return;
    }
    require(column, Type::Text);
    // Every reader drops NULs at the end of a text as it drops blanks, so they go, lest a value that reads as
    // another compare otherwise.
    while (value.ends_with('\0') || value.ends_with(' '))
        value.remove_suffix(1);
    const size_t width = this->column(column).width;
    // `value` may lie in the very page that is about to be replaced.
    char padded[256];
    std::fill(std::ranges::copy(gbk::cut(value, width), padded).out, padded + width, ' ');
    std::memcpy(writableCell(row, column), padded, width);
}

void Table::setText(int row, int column, QStringView value)
{
    // Columns that are neither text nor memo pass only here, when the value equals what they show;
    // setBytes() throws for them.
    if (value == text(row, column))
        return;
    try {
        setBytes(row, column, gbk::encode(value));
    } catch (const gbk::Unencodable& refusal) {
        // Every column is named as its item or box is captioned; a screen that knows more says more.
        throw refusal.at(u"【%1】"_s.arg(this->column(column).name));
    }
}

void Table::setDate(int row, int column, QDate value)
{
    require(column, Type::Date);
    // An invalid QDate has year 0 and is stored as blanks. The padding to 8 digits matters for
    // early years: 1 January 800 becomes "08000101", which keeps the cells in date order when
    // sorted by their bytes.
    const bool storable = value.year() >= 1 && value.year() <= 9999;
    const QByteArray digits =
        storable ? QByteArray::number(value.year() * 10000 + value.month() * 100 + value.day())
                       .rightJustified(8, '0')
                 : QByteArray(8, ' ');
    std::ranges::copy(digits, writableCell(row, column));
}

void Table::setDateTime(int row, int column, const QDateTime& value)
{
    require(column, Type::DateTime);
    char* stored = writableCell(row, column);
    qToLittleEndian(qint32(value.isValid() ? value.date().toJulianDay() : 0), stored);
    qToLittleEndian(qint32(value.isValid() ? value.time().msecsSinceStartOfDay() : 0), stored + 4);
}

void Table::setInteger(int row, int column, qint64 value)
{
    const Column& target = this->column(column);
    if (target.type == Type::Integer) {
        qToLittleEndian(qint32(value), writableCell(row, column));
        return;
    }
    require(column, Type::Number);
    QByteArray digits = QByteArray::number(value);
    // The zeros make a whole number look like the column's others: 42 with two decimals is stored
    // as "42.00".
    if (target.decimals > 0)
        digits.append('.').append(target.decimals, '0');
    std::ranges::copy(fitted(digits, target), writableCell(row, column));
}

void Table::setNumber(int row, int column, double value)
{
    require(column, Type::Number);
    const Column& target = this->column(column);
    std::ranges::copy(fitted(QByteArray::number(value, 'f', target.decimals), target),
                      writableCell(row, column));
}

void Table::setLogical(int row, int column, bool value)
{
    require(column, Type::Logical);
    *writableCell(row, column) = value ? 'T' : 'F';
}

void Table::copyCell(int row, int column, const Table& source, int sourceRow, int sourceColumn)
{
    const Column& to = this->column(column);
    const Column& from = source.column(sourceColumn);
    // Equal type and width allow a plain copy of the bytes, which keeps even those that cannot be
    // decoded. Memos are left out because a block number means nothing in another table's memo
    // file.
    if (to.type == from.type && to.width == from.width && to.type != Type::Memo) {
        // The target is fetched first, since that may replace a page, and `source` may be this
        // very table. For the same reason the copy must tolerate one cell as both source and
        // target.
        char* target = writableCell(row, column);
        std::memmove(target, source.cell(sourceRow, sourceColumn).data(), to.width);
    } else if (to.type == Type::Number && from.type == Type::Number) {
        setInteger(row, column, source.integer(sourceRow, sourceColumn));
    } else if (from.type == Type::Text || from.type == Type::Memo) {
        setBytes(row, column, source.bytes(sourceRow, sourceColumn));
    } else {
        // Other types go as displayed, so a date arrives in a text column as "2014.10.08".
        setText(row, column, source.text(sourceRow, sourceColumn));
    }
}

int Table::appendRow()
{
    rows_.append(layout_->blankRow);
    return rowCount() - 1;
}

void Table::removeRows(const Rows& rows)
{
    if (rows.empty())
        return;
    // Marking the rows first makes order and duplicates in `rows` irrelevant. A row beyond the
    // table throws here, before anything has changed.
    std::vector<bool> removed(rowCount());
    for (const int row : rows)
        removed.at(row) = true;
    *this = withRows(rowsWhere(*this, [&](int row) { return !removed[row]; }));
}

void Table::renameColumn(int column, const QString& name)
{
    Columns renamed = columns();
    renamed.at(column).name = name;
    // The layout is replaced only after layOut() has accepted the new name, and copies of the
    // table keep the old one. Widths do not change, so the rows still fit.
    layout_ = layOut(std::move(renamed));
}

Table Table::withRows(const Rows& rows) const
{
    Table result(columns());
    for (const int row : rows) {
        // The copied row still carries block numbers of this table's memo file. The loop below
        // replaces each by that of an entry appended to the result's own file.
        result.rows_.append(rows_.row(row));
        for (const int column : layout_->memoColumns)
            result.setMemo(result.rowCount() - 1, column, bytes(row, column));
    }
    return result;
}

Table Table::withColumns(Columns columns) const
{
    Table result(std::move(columns));
    std::vector<std::pair<int, int>> pairs;
    for (int to = 0; to < result.columnCount(); ++to) {
        const Type type = result.column(to).type;
        const std::optional<int> from = findColumn(result.column(to).name);
        // Any type can go into a text or memo column. Otherwise a column whose type has changed
        // starts blank, as a new one does.
        if (from && (column(*from).type == type || type == Type::Text || type == Type::Memo))
            pairs.emplace_back(*from, to);
    }
    for (int row = 0; row < rowCount(); ++row) {
        result.appendRow();
        for (const auto& [from, to] : pairs)
            result.copyCell(row, to, *this, row, from);
    }
    return result;
}

Table Table::compacted() const
{
    // Adds up what the file would take if each row had its own entry. If that saves nothing, the
    // table is returned as a cheap copy. A table without memos has 512 here against 8 blocks of 64
    // bytes, also 512, and is not rebuilt.
    size_t used = MemoFile::headerSize;
    for (int row = 0; row < rowCount(); ++row) {
        for (const int column : layout_->memoColumns)
            used += memos_.entrySize(bytes(row, column).size());
    }
    return used >= memos_.size() ? *this : withRows(allRows(*this));
}

void Table::require(int column, Type type) const
{
    if (this->column(column).type != type)
        throw Failure(
            u"column %1 is not of type %2"_s.arg(this->column(column).name, QChar::fromLatin1(char(type))));
}

void Table::setMemo(int row, int column, BytesView text)
{
    // The old entry stays where it is, as other copies of the table may still point at it.
    qToLittleEndian(memos_.append(text), writableCell(row, column));
}

} // namespace tolvenar::dbf
