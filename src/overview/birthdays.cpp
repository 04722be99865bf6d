#include "overview/birthdays.h"

#include "dbf/queries.h"
#include "store/items.h"

#include <bitset>

namespace tolvenar::overview {
namespace {

/// A set of days of the year, each as its month times 100 plus its day.
using Days = std::bitset<1232>;

Days wantedDays(BirthdayPeriod period, QDate today)
{
    Days wanted;
    const auto add = [&](QDate date) { wanted.set(date.month() * 100 + date.day()); };
    const auto announce = [&](int daysAhead) {
        add(today.addDays(daysAhead));
        if (today.month() == 2 && today.day() + daysAhead == 29)
            wanted.set(229);
    };

    switch (period) {
    case BirthdayPeriod::Today: add(today); break;
    case BirthdayPeriod::Tomorrow: announce(1); break;
    case BirthdayPeriod::DayAfterTomorrow: announce(2); break;
    case BirthdayPeriod::ThisWeek:
        for (int daysAhead = 0; daysAhead <= Qt::Sunday - today.dayOfWeek(); ++daysAhead)
            add(today.addDays(daysAhead));
        break;
    case BirthdayPeriod::ThisMonth:
        for (int day = 1; day <= 31; ++day)
            wanted.set(today.month() * 100 + day);
        break;
    }
    return wanted;
}

/// The last four digits of a stored date, read without the cost of making a date. Anything for other bytes.
size_t monthAndDay(BytesView stored)
{
    size_t number = 0;
    for (const char digit : stored.substr(4, 4))
        number = number * 10 + (digit & 0x0F);
    return number;
}

} // namespace

std::optional<int> birthDateColumn(const dbf::Table& employees)
{
    return employees.findColumn(store::item_names::birthDate, dbf::Type::Date);
}

dbf::Rows birthdayRows(const dbf::Table& employees, BirthdayPeriod period, QDate today)
{
    const std::optional<int> column = birthDateColumn(employees);
    if (!column)
        return {};

    const Days wanted = wantedDays(period, today);
    return dbf::rowsWhere(employees, [&](int row) {
        const size_t day = monthAndDay(employees.cell(row, *column));
        return day < wanted.size() && wanted[day] && employees.date(row, *column).isValid();
    });
}

} // namespace tolvenar::overview
