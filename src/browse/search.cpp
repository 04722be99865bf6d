/*
 * Describes the ways to look for employees and turns what the clerk entered into a query. The
 * functions in searches each give a Search with its kind, item, prompts and wording. The kind
 * decides which values are offered for picking and which test is built, and the wording becomes
 * the condition line. The functions at the end work out the matching name or number when the clerk
 * has filled in the other.
 */
#include "browse/search.h"

#include "core/dates.h"
#include "dbf/queries.h"
#include "store/items.h"

#include <QRegularExpression>

namespace tolvenar::browse {
namespace {

using Kind = Search::Kind;
namespace item_names = store::item_names;

const QString numberItem = u"员工编号"_s;
const QString nameItem = u"姓名"_s;

QStringList equalOrPartWording(const QString& owner, const QString& item)
{
    // Pieces that are joined with the searched text between them, so three pieces quote it twice.
    // For 学历 and the text 本科, with 员工的 in front, this gives 员工的学历为【本科】或学历中有【本科】.
    return {owner + item + u"为【"_s, u"】或%1中有【"_s.arg(item), u"】"_s};
}

/// The whole number that a text begins with, else 0.
int leadingNumber(const QString& text)
{
    static const QRegularExpression digits(u"^[-+]?0*[0-9]{1,9}"_s);
    // Nine digits after any leading zeros always fit an int. "35岁" gives 35; a text with no number
    // at its start gives an empty match, which converts to 0.
    return digits.match(text).captured().toInt();
}

std::pair<DateParts, QString> datePartsOf(const SearchInput& input)
{
    const QDate date = input.date;
    // Ticking none of the parts means the same as ticking all three: the full date.
    if (input.byYear == input.byMonth && input.byMonth == input.byDay)
        return {{date.year(), date.month(), date.day()}, dateText(date)};

    // Parts that are not ticked stay 0, which the date test takes as anything. Month and day of 3
    // May give "5月3日", the month alone "5月份".
    DateParts parts;
    QString text;
    const auto add = [&](int& part, int value, QStringView unit) {
        part = value;
        text += QString::number(value) + unit.toString();
    };
    if (input.byYear)
        add(parts.year, date.year(), u"年");
    if (input.byMonth)
        add(parts.month, date.month(), input.byDay ? QStringView(u"月") : QStringView(u"月份"));
    if (input.byDay)
        add(parts.day, date.day(), u"日");
    return {parts, text};
}

} // namespace

QStringList Search::choices(const dbf::Table& employees) const
{
    constexpr int greatestAge = 120;

    QStringList choices;
    switch (kind) {
    case Kind::Exact:
    case Kind::Partial: return dbf::distinctValues(employees, employees.columnIndex(item));
    // Not reduced to distinct values: each named employee has an entry, in table order.
    case Kind::NameAndNumber: return valuesOfNamed(employees, store::NumberColumn);
    case Kind::Age:
        for (int age = greatestAge; age > 0; --age)
            choices.append(QString::number(age));
        break;
    case Kind::Keyword:
    case Kind::Date: break;
    }
    return choices;
}

bool Search::isForBirthdays() const
{
    return kind == Kind::Date && item == item_names::birthDate;
}

Query Search::query(const SearchInput& input) const
{
    const auto described = [this](std::vector<Criterion> criteria, const QString& searched) {
        // A wording of a single piece has nowhere to put the searched text, so the condition line
        // then leaves it out.
        return Query{std::move(criteria), wording.join(searched)};
    };
    switch (kind) {
    case Kind::Exact: return described({{item, Equals{input.text}}}, input.text);
    case Kind::NameAndNumber:
        // Both must hold, so people who share a name are told apart by number.
        return described({{numberItem, Equals{input.text}}, {nameItem, Equals{input.name}}}, input.text);
    case Kind::Date: {
        const auto [parts, text] = datePartsOf(input);
        return described({{item, parts}}, text);
    }
    case Kind::Age: {
        // The number is read once for both test and description, so the condition line names the
        // age that was really looked for.
        const int age = leadingNumber(input.text);
        return described({{item, Ages{age, age}}}, QString::number(age));
    }
    // These two build the same test and differ only in that a keyword search offers no values to
    // pick from.
    case Kind::Partial:
    case Kind::Keyword: break;
    }
    return described({{item, Contains{input.text}}}, input.text);
}

Search searches::category()
{
    return {Kind::Exact, u"员工类别"_s, u"请选择或输入您要浏览的【员工类别】："_s, {u"按员工类别"_s}};
}

Search searches::nameAndNumber()
{
    return {Kind::NameAndNumber, numberItem, number().prompt, {u"按员工姓名和编号"_s}};
}

Search searches::name()
{
    return {Kind::Partial, nameItem, u"请选择或输入您要浏览的【员工姓名】："_s, {u"员工姓名为【"_s, u"】"_s}};
}

Search searches::number()
{
    return {
        Kind::Partial, numberItem, u"请选择或输入您要浏览的【员工编号】："_s, {u"员工编号为【"_s, u"】"_s}};
}

Search searches::ethnicGroup()
{
    return {Kind::Exact, u"民族"_s, u"请选择或输入您要浏览员工的【民族】："_s, {u"民族为【"_s, u"】"_s}};
}

Search searches::userItem(const dbf::Column& item)
{
    const QString& name = item.name;
    const QStringList wording = equalOrPartWording(u"员工的"_s, name);
    // The kind of item decides the search: dates by their parts, memos by keyword, all else by
    // whole or partial value.
    switch (store::kindOf(item)) {
    case store::ItemKind::Date:
        return {Kind::Date,
                name,
                u"请输入您要浏览员工的【%1】："_s.arg(name),
                {wording.first(), wording.last()},
                u"请输入员工的【%1】："_s.arg(name)};
    case store::ItemKind::Memo:
        return {Kind::Keyword, name, u"请输入您要浏览的【%1】中的关键词："_s.arg(name), wording};
    case store::ItemKind::Text: break;
    }
    return {Kind::Partial, name, u"请选择或输入您要浏览的员工的【%1】："_s.arg(name), wording};
}

Search searches::mobile()
{
    // Passes a column described as text, so the result is a partial search with values to pick
    // from.
    return userItem(store::itemColumn(item_names::mobile, store::ItemKind::Text));
}

Search searches::telephone()
{
    const QString item = u"联系电话"_s;
    return {Kind::Partial, item, u"请选择或输入您要浏览的【联系电话】："_s, equalOrPartWording({}, item)};
}

Search searches::birthday()
{
    return {Kind::Date,
            item_names::birthDate.toString(),
            {},
            {u"【"_s, u"】过生日的员工"_s},
            u"请输入员工的【生日日期】（可只输入月和日）："_s,
            true};
}

Search searches::education()
{
    const QString item = item_names::education.toString();
    return {Kind::Partial, item, u"请选择或输入您要浏览的【学历】："_s,
            equalOrPartWording(u"员工的"_s, item)};
}

Search searches::age()
{
    // Names the date of birth as its item, because the age is worked out from it and not stored.
    return {Kind::Age,
            item_names::birthDate.toString(),
            u"请选择或输入您要浏览的员工的年龄（周岁）："_s,
            {u"员工的年龄为【"_s, u"】周岁"_s}};
}

dbf::Rows namedRows(const dbf::Table& employees)
{
    return dbf::rowsWhere(employees,
                          [&](int row) { return !employees.bytes(row, store::NameColumn).empty(); });
}

// Keeps duplicates, so that the entries match namedRows one for one.
QStringList valuesOfNamed(const dbf::Table& employees, int column)
{
    QStringList values;
    for (const int row : namedRows(employees))
        values.append(employees.text(row, column));
    return values;
}

std::optional<QString> counterpart(const dbf::Table& employees, int fromColumn, const QString& value,
                                   int toColumn, const QString& present)
{
    // Without this, an empty value would match the rows whose value is blank.
    if (value.isEmpty())
        return std::nullopt;
    const Query query{{{employees.column(fromColumn).name, Equals{value}}}};
    // The item name comes from this same table, so there is a result to unwrap. The date may be
    // empty because a test for equality never uses it.
    const dbf::Rows rows = rowsFound(query, employees, {}).value();
    if (rows.empty())
        return std::nullopt;
    const auto hasBoth = [&](int row) { return employees.text(row, toColumn) == present; };
    // Keeps what is already entered if it belongs to one of the matches. If two people of one name
    // have the numbers 3 and 7, a present 7 stays, while a present 5 or an empty text gives way to
    // 3, the first in table order.
    return !present.isEmpty() && std::ranges::any_of(rows, hasBoth) ? present
                                                                    : employees.text(rows.front(), toColumn);
}

} // namespace tolvenar::browse
