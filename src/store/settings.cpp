/*
 * Keeps the settings in one table whose rows are records that share seven columns, so a setting is
 * a cell named by row and column. Getters go through read(), which gives an empty text for a
 * missing record; setters go through write(), which stages the cell in a Transaction. Setters that
 * are not handed a Transaction commit their own; the others leave that to the caller.
 */
#include "store/settings.h"

#include "core/errors.h"
#include "core/gbk.h"
#include "store/password.h"

#include <QDir>

namespace tolvenar::store {
namespace {

// The values are row numbers in the stored table, so their order must stay. RecordCount is the
// number of rows of a complete table, 3.
enum Record { UnitRecord, OptionsRecord, TransferRecord, RecordCount };

constexpr QStringView fieldNames[] = {u"使用单位", u"单位地址", u"单位电话", u"系统操作者",
                                      u"软件特点", u"背景照片", u"登录密码"};

struct Field {
    Record record;
    QStringView name;
};

constexpr Field unitName{UnitRecord, u"使用单位"};
constexpr Field unitAddress{UnitRecord, u"单位地址"};
constexpr Field unitTelephone{UnitRecord, u"单位电话"};
constexpr Field operatorName{UnitRecord, u"系统操作者"};
constexpr Field introduction{UnitRecord, u"软件特点"};
constexpr Field backgroundPath{UnitRecord, u"背景照片"};
constexpr Field loginPassword{UnitRecord, u"登录密码"};
// From here on the column name says nothing of the content: the first column, for one, holds the
// unit's name in row 0, the birthday switch in row 1 and the name of the post item in row 2.
constexpr Field birthdaySwitch{OptionsRecord, u"使用单位"};
constexpr Field overviewSwitch{OptionsRecord, u"单位地址"};
constexpr Field oldLayoutMark{OptionsRecord, u"单位电话"};
constexpr Field layoutCode{OptionsRecord, u"软件特点"};
constexpr Field secondSheetSwitch{OptionsRecord, u"登录密码"};
constexpr Field postItemName{TransferRecord, u"使用单位"};
constexpr Field windowState{TransferRecord, u"软件特点"};

/// The unit's fields, each with the caption of the box that the settings page gives it.
struct UnitField {
    Field field;
    // The member pointer lets reading, saving and checking run over one list, so a new unit field
    // needs one more entry there.
    QString UnitData::*member;
    QStringView caption;
};
constexpr UnitField unitFields[] = {
    {unitName, &UnitData::name, u"使用单位"},
    {unitAddress, &UnitData::address, u"单位地址"},
    {unitTelephone, &UnitData::telephone, u"联系电话"},
    {operatorName, &UnitData::operatorName, u"操作者姓名"},
    {introduction, &UnitData::introduction, u"一句话介绍"},
};

constexpr QStringView wanted = u"需要";
constexpr QStringView unwanted = u"不需要";
constexpr QStringView oldLayout = u"老版本";
constexpr QStringView maximisedState = u"最大化";

QString read(Store& store, Field field)
{
    const dbf::Table table = store.table(tables::gxhshezhi);
    return field.record < table.rowCount() ? table.text(field.record, table.columnIndex(field.name))
                                           : QString();
}

/// A password form or a path is worthless when cut, so a field that is too narrow is widened.
void write(Transaction& transaction, Field field, QStringView value)
{
    // A table of two records lacks the row of a transfer field, so it is completed before the cell
    // is set.
    Settings::complete(transaction);
    dbf::Table& table = transaction.edit(tables::gxhshezhi);
    const int column = table.columnIndex(field.name);
    const QString text = trimmed(value);
    // The limit counts GBK bytes, not characters. The throw comes before a commit, so in setUnit()
    // one text that is too long leaves the other fields unsaved too.
    if (gbk::width(text) > dbf::maximumTextWidth)
        throw Refusal(u"对不起，【%1】太长，无法保存！"_s.arg(text));
    // Widening goes straight to the maximum, so a column is rebuilt once at most; it applies to
    // the three records alike.
    if (gbk::width(text) > table.column(column).width) {
        dbf::Columns columns = table.columns();
        columns[column].width = dbf::maximumTextWidth;
        table = table.withColumns(std::move(columns));
    }
    table.setText(field.record, column, text);
}

void write(Store& store, Field field, QStringView value)
{
    Transaction transaction(store);
    write(transaction, field, value);
    transaction.commit();
}

} // namespace

gbk::PlacedTexts storedTexts(const UnitData& unit)
{
    gbk::PlacedTexts texts;
    for (const auto& [field, member, caption] : unitFields)
        texts.push_back({u"【%1】"_s.arg(caption), unit.*member});
    return texts;
}

UnitData Settings::unit() const
{
    UnitData unit;
    for (const auto& [field, member, caption] : unitFields)
        unit.*member = read(store_, field);
    return unit;
}

void Settings::setUnit(const UnitData& unit)
{
    gbk::requireEncodable(storedTexts(unit));
    Transaction transaction(store_);
    for (const auto& [field, member, caption] : unitFields)
        write(transaction, field, unit.*member);
    transaction.commit();
}

QString Settings::yg_dydwjl1() const
{
    const QString name = read(store_, unitName);
    return name.isEmpty() ? name : u"单位："_s + name;
}

QString Settings::background() const
{
    const QString path = read(store_, backgroundPath);
    // A relative path, such as the default that newTable() stores, is taken from the program
    // folder.
    return path.isEmpty() || QDir::isAbsolutePath(path) ? path : store_.path(path);
}

void Settings::setBackground(const QString& path)
{
    write(store_, backgroundPath, path);
}

bool Settings::hasPassword() const
{
    return !read(store_, loginPassword).isEmpty();
}

std::function<bool(const QString&)> Settings::passwordCheck() const
{
    // The stored value is copied into the function, which then needs neither the store nor this
    // object; a password set later is not seen by it.
    return [stored = read(store_, loginPassword)](const QString& typed) {
        return passwordMatches(typed, stored);
    };
}

void Settings::setPassword(const QString& password)
{
    // With the default rounds the form is 118 characters long, so write() widens a column that is
    // narrower.
    write(store_, loginPassword, passwordForm(password));
}

void Settings::clearPassword()
{
    write(store_, loginPassword, {});
}

bool Settings::birthdayReminder() const
{
    // The test is for the unwanted word, so a field left empty means on.
    return read(store_, birthdaySwitch) != unwanted;
}

void Settings::setBirthdayReminder(bool on)
{
    write(store_, birthdaySwitch, on ? wanted : unwanted);
}

bool Settings::gs_sfxs1() const
{
    return read(store_, overviewSwitch) != unwanted;
}

void Settings::setOverviewPanel(bool on)
{
    write(store_, overviewSwitch, on ? wanted : unwanted);
}

bool Settings::maximised() const
{
    return read(store_, windowState) == maximisedState;
}

void Settings::setMaximised(bool on)
{
    write(store_, windowState, on ? maximisedState : QStringView(u"常规"));
}

QString Settings::ygjldyzzlx1() const
{
    const QString code = read(store_, layoutCode);
    // A stored code is returned as it is; LayoutCode::parse() tells whether it is one on offer.
    return code.isEmpty() ? LayoutCode::defaultFor(Paper::A4).text() : code;
}

void Settings::setLayoutCode(LayoutCode code)
{
    write(store_, layoutCode, code.text());
}

bool Settings::sfxsdldyts1() const
{
    // Here an empty field means off, unlike the birthday and overview switches, since the wanted
    // word must be there.
    return read(store_, secondSheetSwitch) == wanted;
}

void Settings::setSecondSheet(bool offered)
{
    write(store_, secondSheetSwitch, offered ? wanted : unwanted);
}

bool Settings::sfyyyclb_1() const
{
    return read(store_, oldLayoutMark) != oldLayout;
}

QString Settings::postItem() const
{
    return read(store_, postItemName);
}

void Settings::setPostItem(const QString& name)
{
    write(store_, postItemName, name);
}

dbf::Table Settings::newTable()
{
    dbf::Columns columns;
    for (const QStringView name : fieldNames)
        columns.push_back(dbf::Column::text(name, dbf::maximumTextWidth));
    dbf::Table table(std::move(columns));
    while (table.rowCount() < RecordCount)
        table.appendRow();
    // This is the one preset value. The other cells stay empty, which reads as reminder and
    // overview on, second sheet and maximised window off, and no password.
    table.setText(backgroundPath.record, table.columnIndex(backgroundPath.name), media::defaultBackground);
    return table;
}

void Settings::check() const
{
    // Two records are enough here because complete() adds the third, which holds the post item and
    // the window state. A column of the right name that is not a text column counts as missing.
    const dbf::Table table = store_.table(tables::gxhshezhi);
    const bool hasFields = std::ranges::all_of(
        fieldNames, [&](QStringView name) { return table.findColumn(name, dbf::Type::Text).has_value(); });
    // Making up the unit record would lift the login password.
    if (!hasFields || table.rowCount() < TransferRecord)
        throw DamagedFile(store_.path(tables::gxhshezhi.tableFile()), u"设置资料不完整"_s);
}

void Settings::complete(Transaction& transaction)
{
    // Acts on exactly two rows. The count is read first so that a complete table is not opened for
    // editing.
    if (transaction.table(tables::gxhshezhi).rowCount() != TransferRecord)
        return;
    if (dbf::Table& table = transaction.edit(tables::gxhshezhi); table.rowCount() == TransferRecord)
        table.appendRow();
}

void Settings::markOldLayout(Transaction& transaction)
{
    write(transaction, oldLayoutMark, oldLayout);
}

void Settings::clearTransferRecord(Transaction& transaction)
{
    // The cells are emptied and the row stays, so the table keeps its three records; postItem() is
    // then empty and maximised() false.
    for (const QStringView name : fieldNames)
        write(transaction, {TransferRecord, name}, {});
}

} // namespace tolvenar::store
