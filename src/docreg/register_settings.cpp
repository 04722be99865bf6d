/*
 * Keeps the basic data and the stock phrases in one settings table. The basic data takes row 0,
 * while each phrase list is a column that runs down all rows, row 0 included, so phrases that
 * share a row have nothing to do with each other. The writers put the table into a transaction,
 * change it there and commit at the end; a refusal or an early return on the way commits nothing.
 */
#include "docreg/register_settings.h"

#include "core/gbk.h"
#include "dbf/queries.h"
#include "docreg/tables.h"

namespace tolvenar::docreg {
namespace {

// Ties a column to its member. Loading and saving both walk textColumns, so a further text field
// needs a member and one line there.
struct TextColumn {
    QStringView column;
    QString BasicData::*member;
    QStringView caption; ///< on the settings page
};
constexpr TextColumn textColumns[] = {
    {u"单位名称", &BasicData::mrvs_dwmcqjbl1, u"单位名称"},
    {u"单位地址", &BasicData::address, u"单位地址"},
    {u"联系电话", &BasicData::telephone, u"联系电话"},
    {u"签发姓名", &BasicData::signatory, u"文件签发人姓名"},
    {u"签收人", &BasicData::recipient, u"来文签收人姓名"},
    {u"备注", &BasicData::remark, u"备注"},
};
constexpr QStringView readerCountColumn = u"签阅人";

// The enum's value is the index, so the names must keep the order of PhraseList: Handling 0,
// Department 1, Review 2.
int columnOf(PhraseList list, const dbf::Table& table)
{
    constexpr QStringView names[] = {u"来文拟办", u"发文拟办1", u"发文拟办2"};
    return table.columnIndex(names[int(list)]);
}

dbf::Rows rowsHolding(const dbf::Table& table, int column, const QString& phrase)
{
    return dbf::rowsWhere(table, [&](int row) { return table.text(row, column) == phrase; });
}

} // namespace

BasicData basicData(store::Store& store)
{
    const dbf::Table table = readSettings(store);
    BasicData data;
    if (table.rowCount() == 0)
        return data;
    for (const auto& [column, member, caption] : textColumns)
        data.*member = table.text(0, table.columnIndex(column));
    // Clamped while still 64 bits wide, so the cast cannot overflow: a stored -3 gives 0, and
    // 1'000'000 gives 999'999.
    data.mrvs_yfrsqjbl1 =
        int(std::clamp<qint64>(table.integer(0, table.columnIndex(readerCountColumn)), 0, 999'999));
    return data;
}

void saveBasicData(store::Store& store, const BasicData& data)
{
    store::Transaction transaction(store);
    dbf::Table& table = transaction.put(Morvdb_glzk_sz, readSettings(store));
    if (table.rowCount() == 0)
        table.appendRow();
    for (const auto& [column, member, caption] : textColumns) {
        // A refusal at a later field leaves commit() unreached, so the fields set before it are
        // not stored either.
        gbk::requireEncodable(data.*member, u"【%1】"_s.arg(caption));
        table.setText(0, table.columnIndex(column), data.*member);
    }
    table.setInteger(0, table.columnIndex(readerCountColumn), data.mrvs_yfrsqjbl1);
    transaction.commit();
}

QStringList phrases(store::Store& store, PhraseList list)
{
    const dbf::Table table = readSettings(store);
    const int column = columnOf(list, table);
    QStringList found;
    for (int row = 0; row < table.rowCount(); ++row) {
        if (const QString phrase = table.text(row, column); !phrase.isEmpty())
            found.append(phrase);
    }
    return found;
}

void addPhrase(store::Store& store, PhraseList list, const QString& phrase)
{
    constexpr QStringView captions[] = {u"拟办意见", u"部门意见", u"核稿意见"};
    gbk::requireEncodable(phrase, u"【%1】"_s.arg(captions[int(list)]));
    store::Transaction transaction(store);
    dbf::Table& table = transaction.put(Morvdb_glzk_sz, readSettings(store));
    const int column = columnOf(list, table);
    if (!rowsHolding(table, column, phrase).empty())
        return;
    // A gap is a blank cell in this column. With the cells A, blank, B the new phrase goes to row
    // 1; a row is appended only when no cell is blank.
    const dbf::Rows gaps = rowsHolding(table, column, {});
    table.setText(gaps.empty() ? table.appendRow() : gaps.front(), column, phrase);
    transaction.commit();
}

// Blanks the cells and keeps the rows, which may also hold basic data or phrases of other lists.
// Repeats of the phrase go too, and addPhrase() can fill the gaps again.
void deletePhrase(store::Store& store, PhraseList list, const QString& phrase)
{
    store::Transaction transaction(store);
    dbf::Table& table = transaction.put(Morvdb_glzk_sz, readSettings(store));
    const int column = columnOf(list, table);
    for (const int row : rowsHolding(table, column, phrase))
        table.setText(row, column, {});
    transaction.commit();
}

} // namespace tolvenar::docreg
