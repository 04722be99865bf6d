/*
 * Reads and changes the registers of incoming and outgoing documents, in which a row is found by
 * the bytes of its key column. The functions that change a register work inside one transaction
 * and commit last, so a refusal thrown on the way skips the commit. A document is checked before
 * its key is looked up, both for registering and for modifying. isRegistered() and
 * checkModification() run the same checks without writing, so a caller can meet a refusal
 * beforehand.
 */
#include "docreg/register.h"

#include "core/gbk.h"
#include "dbf/queries.h"
#include "docreg/sign_off.h"
#include "docreg/tables.h"

namespace tolvenar::docreg {
namespace {

constexpr QStringView registering = u"批办";
constexpr QStringView saving = u"保存";

// Compares the encoded bytes exactly and returns the first match; a duplicate further down is not
// reached.
std::optional<int> findRow(const dbf::Table& table, Kind kind, BytesView key)
{
    const int column = table.columnIndex(describe(kind).keyColumn);
    for (int row = 0; row < table.rowCount(); ++row) {
        if (table.bytes(row, column) == key)
            return row;
    }
    return std::nullopt;
}

// An Entry holds a key, not a row number, so the row is looked up anew in the table just read. It
// may be gone since the list was made.
int rowOf(const Entry& entry, const dbf::Table& table)
{
    if (const std::optional<int> row = findRow(table, entry.kind, entry.key))
        return *row;
    const KindDescription& kind = describe(entry.kind);
    throw Refusal(u"对不起，%1为【%2】的%3已经不存在！\n请在文件列表中重新选择。"_s.arg(
        kind.keyColumn, gbk::decode(entry.key), kind.noun));
}

/// `step` is what the refusal says cannot be done.
void check(const Document& document, const dbf::Table& table, QStringView step)
{
    const KindDescription& kind = describe(document.kind);
    if (document.key().isEmpty()) {
        const QStringView lacking = document.kind == Kind::Incoming ? u"【编号】" : u"文件【编号】";
        throw FieldRefusal(kind.keyColumn, u"对不起，%1没有%2，不能%3！\n请填写【%4】。"_s.arg(
                                               kind.noun, lacking, step, kind.keyColumn));
    }
    // A Chinese character counts as two: a column of width 20 takes ten of them, and an eleventh
    // is refused.
    if (const int width = table.column(table.columnIndex(kind.keyColumn)).width;
        gbk::width(document.key()) > width) {
        throw FieldRefusal(
            kind.keyColumn,
            u"对不起，【%1】太长，不能%2！\n最多可以填写%3个字母或数字（一个汉字按两个计算）。"_s.arg(
                kind.keyColumn, step, QString::number(width)));
    }
    if (document.title().trimmed().isEmpty()) {
        throw FieldRefusal(
            column_names::title,
            u"对不起，%1没有文件【标题】，不能%2！\n请填写【文件标题】。"_s.arg(kind.noun, step));
    }
    for (const dbf::Column& column : kind.columns) {
        const auto text = document.texts.constFind(column.name);
        if (text == document.texts.cend())
            continue;
        // The one box that the slip labels otherwise.
        const QString caption = column.name == u"拟稿意见" ? u"部门意见"_s : column.name;
        try {
            gbk::requireEncodable(*text, u"【%1】"_s.arg(caption));
        } catch (const gbk::Unencodable& refusal) {
            // Rethrown as a FieldRefusal so that the refusal carries the column it belongs to.
            throw FieldRefusal(column.name, refusal.notice().text);
        }
    }
}

std::optional<int> registeredRow(const Document& document, const dbf::Table& table)
{
    // Comes first, so that an empty or overlong key is refused before the lookup.
    check(document, table, registering);
    return findRow(table, document.kind, gbk::encode(document.key()));
}

int rowToModify(const Entry& entry, const Document& document, const dbf::Table& table)
{
    check(document, table, saving);
    const int row = rowOf(entry, table);
    // An unchanged key is not searched for, since it would find the document's own row. Changing
    // A1 to A2 is refused if a row already has A2.
    if (document.key() != gbk::decode(entry.key) && findRow(table, entry.kind, gbk::encode(document.key()))) {
        const QString& column = describe(entry.kind).keyColumn;
        throw FieldRefusal(column, u"对不起，%1【%2】已经被其他文件使用，不能保存！\n请修改【%1】。"_s.arg(
                                       column, document.key()));
    }
    return row;
}

} // namespace

DocumentList listRegister(store::Store& store, Kind kind)
{
    const dbf::Table table = readRegister(store, kind);
    const int key = table.columnIndex(describe(kind).keyColumn);
    DocumentList list;
    // A row with an empty key is left out of the list, as entries are found again by their key.
    list.append(kind, describe(kind).table, table,
                dbf::rowsWhere(table, [&](int row) { return !table.bytes(row, key).empty(); }));
    return list;
}

Document readDocument(store::Store& store, const Entry& entry)
{
    const dbf::Table table = readRegister(store, entry.kind, entry.table);
    return documentAt(entry.kind, table, rowOf(entry, table));
}

bool isRegistered(store::Store& store, const Document& document)
{
    return registeredRow(document, readRegister(store, document.kind)).has_value();
}

void registerDocument(store::Store& store, const Document& document)
{
    store::Transaction transaction(store);
    // The reference is to the table held by the transaction, so the row must be written through it
    // before the commit.
    dbf::Table& table = transaction.put(describe(document.kind).table, readRegister(store, document.kind));
    const std::optional<int> row = registeredRow(document, table);
    // A row with the same key is overwritten; otherwise a new one is appended. A caller that wants
    // to ask first can use isRegistered().
    writeDocument(document, table, row ? *row : table.appendRow(), store.clock().now());
    transaction.commit();
}

void checkModification(store::Store& store, const Entry& entry, const Document& document)
{
    // The row number is dropped; the call is made for the refusals it can throw.
    rowToModify(entry, document, readRegister(store, entry.kind, entry.table));
}

void modifyDocument(store::Store& store, const Entry& entry, const Document& document)
{
    store::Transaction transaction(store);
    dbf::Table& table = transaction.put(entry.table, readRegister(store, entry.kind, entry.table));
    writeDocument(document, table, rowToModify(entry, document, table), store.clock().now());
    transaction.commit();
}

void deleteDocument(store::Store& store, const Entry& entry)
{
    store::Transaction transaction(store);
    dbf::Table& table = transaction.put(entry.table, readRegister(store, entry.kind, entry.table));
    table.removeRows({rowOf(entry, table)});
    transaction.commit();
}

void sortRegisters(store::Store& store)
{
    // One commit covers both sorted registers and the removal of the scratch table.
    store::Transaction transaction(store);
    for (const Kind kind : bothKinds) {
        const dbf::Table table = readRegister(store, kind);
        dbf::Rows rows = dbf::allRows(table);
        dbf::sortRows(rows, table, table.columnIndex(describe(kind).keyColumn), Qt::DescendingOrder);
        transaction.put(describe(kind).table, table.withRows(rows));
    }
    removeScratchTable(transaction, u"zlwj_zczl1");
    transaction.commit();
}

QStringList latestReaderNames(const dbf::Table& incoming)
{
    const int column = incoming.columnIndex(column_names::signOff);
    // Walks up from the last row to one whose sign-off is not blank: with 5 rows of which the last
    // two are blank, it stops at row 2. An empty table starts at -1 and yields no names.
    int row = incoming.rowCount() - 1;
    while (row >= 0 && trimmed(incoming.bytes(row, column)).empty())
        --row;
    if (row < 0)
        return {};

    QStringList names;
    for (const Reader& reader : readersIn(incoming.text(row, column))) {
        if (!reader.name.isEmpty())
            names.append(reader.name);
    }
    // Of equal names the first stays, so the order of signing is kept.
    names.removeDuplicates();
    return names;
}

} // namespace tolvenar::docreg
