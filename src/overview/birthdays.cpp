#include "overview/birthdays.h"

#include "dbf/queries.h"
#include "store/items.h"

#include <algorithm>

namespace tolvenar::overview {
namespace {

/// What the stored date of a birthday holds after its year: "0229", or just "02" for a whole month.
std::vector<Bytes> wantedDays(BirthdayPeriod period, QDate today)
{
    const auto monthAndDay = [](QDate date) { return date.toString(u"MMdd").toStdString(); };
    const auto daysAhead = [&](int days) {
        std::vector wanted{monthAndDay(today.addDays(days))};
        if (today.month() == 2 && today.day() + days == 29)
            wanted.emplace_back("0229");
        return wanted;
    };

    switch (period) {
    case BirthdayPeriod::Today: return {monthAndDay(today)};
    case BirthdayPeriod::Tomorrow: return daysAhead(1);
    case BirthdayPeriod::DayAfterTomorrow: return daysAhead(2);
    case BirthdayPeriod::ThisWeek: {
        std::vector<Bytes> wanted;
        for (int days = 0; days <= Qt::Sunday - today.dayOfWeek(); ++days)
            wanted.push_back(monthAndDay(today.addDays(days)));
        return wanted;
    }
    case BirthdayPeriod::ThisMonth: return {today.toString(u"MM").toStdString()};
    }
    return {};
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

    constexpr size_t yearDigits = 4;
    const std::vector<Bytes> wanted = wantedDays(period, today);
    return dbf::rowsWhere(employees, [&](int row) {
        const BytesView day = employees.cell(row, *column).substr(yearDigits);
        return std::ranges::any_of(wanted, [&](BytesView start) { return day.starts_with(start); }) &&
               employees.date(row, *column).isValid();
    });
}

} // namespace tolvenar::overview
