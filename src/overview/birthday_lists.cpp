/*
 * Builds the birthday lists and turns them into a print and a workbook. birthdayLists() makes one
 * BirthdayList for each period, which finds and sorts its rows once, on construction. dy_lstj1()
 * flattens the lists into rows, and both outputs take theirs from it, so they hold the same
 * records in the same order.
 */
#include "overview/birthday_lists.h"

#include "core/dates.h"
#include "dbf/queries.h"
#include "sheet/xls_writer.h"

namespace tolvenar::overview {
namespace {

using enum BirthdayList::Field;

const QStringList printColumns{u"编号"_s, u"姓名"_s, u"性别"_s, u"单位"_s, u"生日"_s, u"手机"_s, u"备注"_s};
// The index of 单位 in printColumns; the two must change together.
constexpr int unitColumn = 3;

struct PrintRow {
    QStringList cells;
    bool isHeading = false; ///< its text stands in the unit's column
};

/// What the print and the workbook hold: each list that has anyone, under a heading row.
std::vector<PrintRow> dy_lstj1(const BirthdayLists& lists)
{
    // Indexed by the value of BirthdayPeriod, so it must keep that order: ThisWeek is 3 and gives
    // 本周.
    constexpr QStringView periodNames[] = {u"今天", u"明天", u"后天", u"本周", u"本月"};

    std::vector<PrintRow> rows;
    for (const BirthdayList& list : lists) {
        if (list.count() == 0)
            continue;
        // A heading has as many cells as a record, all empty but one, so that it fits the
        // workbook's columns. A list of two people thus adds three rows, and an empty list adds
        // none.
        rows.push_back({QStringList(printColumns.size()), true});
        rows.back().cells[unitColumn] =
            u"【%1】过生日的共%2位"_s.arg(periodNames[int(list.period())], QString::number(list.count()));
        for (int index = 0; index < list.count(); ++index) {
            const auto text = [&](BirthdayList::Field field) { return list.text(index, field); };
            // The last cell, 备注, is left empty.
            rows.push_back(
                {{text(Number), text(Name), text(Sex), text(Unit), text(BirthDate), text(Mobile), {}}});
        }
    }
    return rows;
}

std::vector<std::optional<int>> fieldColumns(const dbf::Table& employees)
{
    // In the order of BirthdayList::Field, by which text() and the constructor index it. The first
    // four are fixed columns; the other three are looked up and may be missing.
    return {store::NumberColumn,
            store::NameColumn,
            store::SexColumn,
            store::EthnicGroupColumn,
            employees.findColumn(store::item_names::workUnit),
            birthDateColumn(employees),
            employees.findColumn(store::item_names::mobile)};
}

} // namespace

BirthdayList::BirthdayList(const dbf::Table& employees, BirthdayPeriod period, QDate today)
    : employees_(employees), period_(period), rows_(birthdayRows(employees, period, today)),
      columns_(fieldColumns(employees))
{
    // Without a birth date column there is nothing to sort, as birthdayRows() has then returned no
    // rows.
    if (columns_[BirthDate])
        dbf::sortRows(rows_, employees, *columns_[BirthDate]);
}

QString BirthdayList::text(int index, Field field) const
{
    return columns_[field] ? employees_.text(rows_[index], *columns_[field]) : QString();
}

BirthdayLists birthdayLists(const dbf::Table& employees, QDate today)
{
    using enum BirthdayPeriod;
    BirthdayLists lists;
    for (const BirthdayPeriod period : {Today, Tomorrow, DayAfterTomorrow, ThisWeek, ThisMonth})
        lists.emplace_back(employees, period, today);
    return lists;
}

print::Document qirnsrdy(const BirthdayLists& lists, const QString& yg_dydwjl1, QDate today)
{
    constexpr double rowHeight = 8;
    const QString title = u"员工生日提示"_s;
    const std::vector<PrintRow> rows = dy_lstj1(lists);

    print::Row head{rowHeight, {}};
    for (const QString& name : printColumns)
        head.cells.push_back(print::caption(name));
    const auto entry = [&](int index) {
        const PrintRow& row = rows[index];
        print::Row line{rowHeight, {}};
        if (row.isHeading) {
            // The heading is one caption given the count of all columns, where a record has a cell
            // for each. Only the print needs isHeading; the workbook takes the cells as they are.
            line.cells = {
                print::caption(row.cells[unitColumn], int(printColumns.size())).aligned(print::Align::Left)};
        } else {
            for (const QString& text : row.cells)
                line.cells.push_back(print::value(text));
        }
        return print::Rows{line};
    };
    return {u"qirnsrdy", title, print::a4, [&](print::Flow& flow) {
                flow.heading(title, yg_dydwjl1, dateText(today));
                // One width for each of printColumns, in the same order; a new column needs its
                // width here as well.
                flow.table({23, 23, 12, 48, 24, 27, 21}, {head}, int(rows.size()), entry);
            }};
}

Bytes birthdayWorkbook(const BirthdayLists& lists)
{
    // The column names make up the first row, and the heading rows and records follow.
    QList<QStringList> rows{printColumns};
    for (const PrintRow& row : dy_lstj1(lists))
        rows.append(row.cells);
    return sheet::xlsImage(u"近期过生日的员工基本信息表", rows);
}

} // namespace tolvenar::overview
