/*
 * Builds the nodes of the selection tree from the employee table's columns, and later the nodes
 * that stand for its values. treeNodes() collects the roots from one helper per group, and leaf()
 * and withValues() make the nodes below them. A node whose children come from the data carries
 * just a ValueSource. ValueNodes turns that source into a list once, in its constructor, and then
 * answers by position in that list. No search runs here: a node only carries the NodeAction that
 * describes it.
 */
#include "browse/tree_nodes.h"

#include "dbf/queries.h"
#include "store/items.h"

#include <QRandomGenerator>

#include <algorithm>

namespace tolvenar::browse {
namespace {

using namespace store;

constexpr NodeIcons branchIcons{3, 9};
constexpr NodeIcons leafIcons{6, 7};

NodeIcons randomIcons()
{
    // bounded() leaves out its upper end, so a draw gives 2 to 14. The two draws are independent
    // and may come out equal.
    const auto draw = [] { return QRandomGenerator::global()->bounded(2, 15); };
    return {draw(), draw()};
}

Node leaf(QStringView caption, NodeAction action)
{
    return {caption.toString(), leafIcons, std::move(action)};
}

// Leaves `children` empty and sets `values` instead, so the table's rows need not be read to make
// the node.
Node withValues(QStringView caption, NodeIcons icons, NodeAction action, ValueSource values)
{
    return {caption.toString(), icons, std::move(action), {}, values};
}

// The icons given here go to the value nodes, not to the node above them.
ValueSource valuesOf(int column, NodeIcons icons = leafIcons)
{
    return {ValueSource::DistinctValues, column, icons};
}

Node fixedItemNodes()
{
    const auto sex = [](QStringView caption, const QString& value) {
        return leaf(caption, Query{{{u"性别"_s, Equals{value}}}, u"【%1性】"_s.arg(value)});
    };
    return {
        u"按员工的基本资料浏览（一）"_s,
        {2, 13},
        {},
        {
            withValues(u"按员工的姓名和编号", branchIcons, searches::nameAndNumber(),
                       {ValueSource::Employees, NameColumn, leafIcons}),
            withValues(u"按员工的姓名", branchIcons, searches::name(), valuesOf(NameColumn)),
            withValues(u"按员工的编号", branchIcons, searches::number(), valuesOf(NumberColumn)),
            {u"按员工的性别"_s, branchIcons, {}, {sex(u"男性员工", u"男"_s), sex(u"女性员工", u"女"_s)}},
            withValues(u"按员工的民族", branchIcons, searches::ethnicGroup(), valuesOf(EthnicGroupColumn)),
        }};
}

Node userItemNodes(const dbf::Table& employees)
{
    Node root{u"按员工的基本资料浏览（二）"_s, {12, 10}};
    // The fixed items take up the first fixedItemCount columns and have their nodes elsewhere, so
    // the user items start right after them. A table with no further columns gives a root without
    // children.
    for (int column = fixedItemCount; column < employees.columnCount(); ++column) {
        const dbf::Column& item = employees.column(column);
        Node node{u"按员工的"_s + item.name, randomIcons(), ItemSearch{item.name}};
        // Only a text item lists its values; one of another kind stays without children and offers
        // just its search. The source's own icons are left out because ValueNodes::icons() does
        // not read them when randomIcons is set.
        if (kindOf(item) == ItemKind::Text)
            node.values = {.kind = ValueSource::DistinctValues, .column = column, .randomIcons = true};
        root.children.push_back(std::move(node));
    }
    return root;
}

Node birthdayNodes(const dbf::Table& employees)
{
    using enum overview::BirthdayPeriod;
    // `line` is the query's description where it differs from the caption: 本周内过生日的员工 is shown in
    // the tree, but its query is described as 本周过生日的员工（阳历）. Without a `line`, the caption serves
    // as both.
    const auto period = [](overview::BirthdayPeriod period, QStringView caption, QStringView line = {}) {
        return leaf(caption, Query{{{item_names::birthDate.toString(), period}},
                                   (line.isEmpty() ? caption : line).toString()});
    };

    Node root{u"按员工的生日"_s, {4, 11}};
    // Without a birth date column the root is still returned, only with nothing under it.
    if (bdzdyw(employees, item_names::birthDate)) {
        root.children.push_back({u"按员工的出生年月"_s,
                                 {8, 10},
                                 {},
                                 {
                                     period(Today, u"今天过生日的员工"),
                                     period(Tomorrow, u"明天过生日的员工"),
                                     period(DayAfterTomorrow, u"后天过生日的员工"),
                                     period(ThisWeek, u"本周内过生日的员工", u"本周过生日的员工（阳历）"),
                                     period(ThisMonth, u"本月内过生日的员工", u"本月过生日的员工"),
                                     leaf(u"按选择的日期", searches::birthday()),
                                 }});
    }
    return root;
}

Node telephoneNodes(const dbf::Table& employees)
{
    Node root{u"按电话号码"_s, {15, 14}};
    for (const auto& [caption, search] : {std::pair(u"按员工的手机号码"_s, searches::mobile()),
                                          std::pair(u"按联系电话号码"_s, searches::telephone())}) {
        // Tested for each search separately, so a table with just one of the two columns gets just
        // that leaf.
        if (bdzdyw(employees, search.item))
            root.children.push_back(leaf(caption, search));
    }
    return root;
}

Node ageNodes(const dbf::Table& employees)
{
    // Both ends of a band belong to it, and the bands meet without overlapping: 59 falls in the
    // second and 60 in the first. INT_MIN and INT_MAX leave the outer two open. A changed limit
    // needs its neighbour and the captions changed too.
    constexpr std::pair<Ages, QStringView> bands[] = {
        {{60, INT_MAX}, u"60周岁以上（含）"},
        {{50, 59}, u"50周岁以上（含）--60周岁以下"},
        {{40, 49}, u"40周岁以上（含）-－50周岁以下"},
        {{30, 39}, u"30周岁以上（含）-－40周岁以下"},
        {{INT_MIN, 29}, u"30周岁以下"},
    };

    Node root{u"按员工的年龄（周岁）"_s, {8, 13}};
    if (!bdzdyw(employees, item_names::birthDate))
        return root;
    for (const auto& [ages, caption] : bands)
        root.children.push_back(
            leaf(caption, Query{{{item_names::birthDate.toString(), ages}}, caption.toString()}));
    root.children.push_back(leaf(u"按输入的年龄", searches::age()));
    return root;
}

} // namespace

// Looks the item up by name at each call, so the groups that depend on it follow the columns of
// the table passed in.
bool bdzdyw(const dbf::Table& employees, QStringView item)
{
    return employees.findColumn(item).has_value();
}

std::vector<Node> treeNodes(const dbf::Table& employees)
{
    std::vector<Node> roots{
        {u"全部员工"_s, {9, 7}, everybody()},
        withValues(u"按员工类别浏览", {10, 13}, searches::category(), valuesOf(CategoryColumn, {8, 7})),
        fixedItemNodes(),
        userItemNodes(employees),
        birthdayNodes(employees),
        telephoneNodes(employees),
    };
    // This column is found by name, as it need not exist. Without it the whole root is left out,
    // unlike the birthday, telephone and age roots, which stay but lose their leaves.
    if (const std::optional<int> education = employees.findColumn(item_names::education)) {
        ValueSource degrees = valuesOf(*education);
        // Makes ValueNodes::action() return a plain Query for these values instead of a
        // ValueQuery.
        degrees.outlastsValue = true;
        roots.push_back(withValues(u"按员工的最高学历", {16, 9}, searches::education(), degrees));
    }
    roots.push_back(ageNodes(employees));
    roots.push_back({u"目前人力资源基本情况概述"_s, {13, 7}, ShowOverview{}});
    return roots;
}

ValueNodes::ValueNodes(dbf::Table employees, ValueSource source)
    : employees_(std::move(employees)), source_(source)
{
    // Fills either rows_ or values_, and the other stays empty. The parameter `employees` has been
    // moved from by now, so the lists must be made from employees_.
    if (source.kind == ValueSource::Employees)
        rows_ = namedRows(employees_);
    else
        values_ = dbf::distinctValues(employees_, source.column);
    // Must follow the listing, as count() reads the list just filled. Drawing once and keeping the
    // result gives a node the same icons at every call of icons().
    if (source.randomIcons)
        std::generate_n(std::back_inserter(drawnIcons_), count(), randomIcons);
}

// Checks the source's column without building a list. For the Employees source that column is
// NameColumn, so the answer depends on whether a row has a name.
bool ValueNodes::existIn(const dbf::Table& employees, ValueSource source)
{
    for (int row = 0; row < employees.rowCount(); ++row) {
        if (!employees.bytes(row, source.column).empty())
            return true;
    }
    return false;
}

int ValueNodes::count() const
{
    return int(source_.kind == ValueSource::Employees ? std::ssize(rows_) : values_.size());
}

QString ValueNodes::caption(int index) const
{
    if (source_.kind == ValueSource::DistinctValues)
        return values_[index];
    // Both texts go in with one call to arg(), so a name that itself contains %2 is not mistaken
    // for the place of the number.
    return u"姓名【%1】编号【%2】"_s.arg(employees_.text(rows_[index], NameColumn),
                                         employees_.text(rows_[index], NumberColumn));
}

NodeIcons ValueNodes::icons(int index) const
{
    return source_.randomIcons ? drawnIcons_[index] : source_.icons;
}

NodeAction ValueNodes::action(int index) const
{
    Query query;
    // Adds one criterion and its wording together, so the description keeps step with what is
    // searched. Wordings are joined without a separator.
    const auto require = [&](int column, const QString& value) {
        const QString& item = employees_.column(column).name;
        query.criteria.push_back({item, Equals{value}});
        query.description += u"%1为【%2】"_s.arg(item, value);
    };
    if (source_.kind == ValueSource::Employees) {
        // Name and number are both required, which keeps two employees of the same name but
        // different numbers apart.
        for (const int column : {NameColumn, NumberColumn})
            require(column, employees_.text(rows_[index], column));
        return ValueQuery{query};
    }
    require(source_.column, values_[index]);
    // The two results differ in type, so one is converted to NodeAction by hand to give the
    // conditional a common type.
    return source_.outlastsValue ? NodeAction(query) : ValueQuery{query};
}

} // namespace tolvenar::browse
