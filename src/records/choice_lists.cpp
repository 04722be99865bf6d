/*
 * Builds the choices of the record form from fixed presets and the values already stored in the
 * employee table, and proposes the number and category of the next employee. Everything is
 * computed from the table passed in, and nothing is kept between calls.
 */
#include "records/choice_lists.h"

#include "dbf/queries.h"
#include "store/items.h"

#include <charconv>

namespace tolvenar::records {
namespace {

// Items are recognised by the name of their column; one with another name has no presets.
QStringList presetsOf(const QString& item)
{
    if (item == store::item_names::politicalStatus) {
        return u"中国共产党 中国共青团 中国国民党革命委员会 中国民主同盟 中国民主建国会 中国民主促进会 "
               "中国农工民主党 中国致公党 九三学社 台湾民主自治同盟"_s.split(u' ');
    }
    if (item == store::item_names::education)
        return u"博士研究生 硕士研究生 本科 专科 中专（职业中专、技校） 高中 初中 小学"_s.split(u' ');
    return {};
}

// Presets come first in their own order, then the stored values that are not among them.
QStringList withStoredValues(const QStringList& presets, const dbf::Table& employees, int column)
{
    QStringList stored = dbf::distinctValues(employees, column);
    stored.removeIf([&](const QString& value) { return presets.contains(value); });
    return presets + stored;
}

} // namespace

QStringList sexChoices()
{
    return {u"男"_s, u"女"_s};
}

QStringList ethnicGroupChoices(const dbf::Table& employees)
{
    const QString groups =
        u"汉族 蒙古族 回族 苗族 傣族 傈僳族 藏族 壮族 朝鲜族 高山族 纳西族 布朗族 阿昌族 怒族 鄂温克族 "
        "鄂伦春族 赫哲族 门巴族 白族 保安族 布依族 达斡尔族 德昂族 东乡族 侗族 独龙族 俄罗斯族 哈尼族 "
        "哈萨克族 基诺族 京族 景颇族 柯尔克孜族 拉祜族 黎族 珞巴族 满族 毛南族 仫佬族 普米族 羌族 撒拉族 "
        "畲族 水族 塔吉克族 塔塔尔族 土家族 仡佬族 土族 佤族 维吾尔族 乌孜别克族 锡伯族 瑶族 裕固族 彝族"_s;
    return withStoredValues(groups.split(u' '), employees, store::EthnicGroupColumn);
}

QStringList categoryChoices(const dbf::Table& employees, FormUse use)
{
    if (use == FormUse::Add)
        return withStoredValues(u"在职 调出 离职 退休 辞退 死亡"_s.split(u' '), employees,
                                store::CategoryColumn);
    // For an existing record the stored values lead and the presets follow, in a slightly
    // different order.
    return dbf::distinctValues(employees, store::CategoryColumn) +
           u"在职 离职 退休 辞退 死亡 调出"_s.split(u' ');
}

QStringList itemChoices(const dbf::Table& employees, int column, std::optional<int> ownRow)
{
    constexpr int mostStoredValues = 500;

    QStringList choices = presetsOf(employees.column(column).name);
    // Added separately, so the record's own value is offered even if it lies beyond the limit on
    // stored values.
    if (ownRow)
        choices.append(employees.text(*ownRow, column));
    return choices + dbf::distinctValues(employees, column, mostStoredValues);
}

QStringList allItemChoices(const dbf::Table& employees, int column)
{
    return withStoredValues(presetsOf(employees.column(column).name), employees, column);
}

QString nextNumber(const dbf::Table& employees)
{
    BytesView greatest;
    // Compares bytes, not numeric values: "9" is greater than "000041", and the next number is
    // then "000010".
    for (int row = 0; row < employees.rowCount(); ++row)
        greatest = std::max(greatest, employees.cell(row, store::NumberColumn));
    greatest = trimmed(greatest);

    quint64 number = 0;
    // Reads the leading digits. "000041" gives 41 and so "000042"; an empty table, or a greatest
    // number that starts with a letter, leaves 0 and gives "000001".
    std::from_chars(greatest.data(), greatest.data() + greatest.size(), number);
    const QString next = QString::number(number + 1).rightJustified(6, u'0');
    // In a column five wide the six digits of "000042" do not fit, so nothing is proposed.
    return next.size() <= employees.column(store::NumberColumn).width ? next : QString();
}

// New rows are taken to be at the end of the table; an empty table gives the first preset.
QString defaultCategory(const dbf::Table& employees)
{
    return employees.rowCount() == 0 ? u"在职"_s
                                     : employees.text(employees.rowCount() - 1, store::CategoryColumn);
}

} // namespace tolvenar::records
