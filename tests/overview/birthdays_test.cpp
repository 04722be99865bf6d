/*
 * Puts birth dates into an employee table, asks birthdayRows for the rows of one period and
 * compares the dates it finds. The day counted from is an argument, so no clock takes part and a
 * case gives the same answer whenever it runs. The second test covers a table whose birth item is
 * of the wrong type.
 */
#include "core/dates.h"
#include "overview/birthdays.h"
#include "support/store_fixture.h"

namespace tolvenar::overview {
namespace {

using enum BirthdayPeriod;
using dbf::Column;

TEST(Birthdays, AreCountedFromTodayInTodaysCalendar)
{
    // The row without a date comes first and must turn up in none of the cases below.
    dbf::Table employees({Column::date(u"出生年月")});
    employees.appendRow(); // no birth date
    for (const QString& born :
         u"1990.12.31 1991.01.01 1985.01.03 1985.01.04 1980.01.31 1980.02.01 1981.02.28 "
         "1992.02.29 1990.03.01 1992.03.01 1990.03.02 1992.03.02"_s.split(u' '))
        employees.setDate(employees.appendRow(), 0, readDateText(born));

    // Expected dates stand in the order the rows were appended, not by day or age. The week runs
    // from today to Sunday without the days already gone: on Sunday, 3 January 2027, the birth of
    // 1 January is out. The month includes its past days. On 28 February 2026 a birth of 29
    // February counts as tomorrow's, together with those of 1 March.
    const struct {
        QDate today;
        BirthdayPeriod period;
        QStringView born;
    } cases[] = {
        {{2026, 1, 31}, Today, u"1980.01.31"},
        {{2026, 1, 31}, Tomorrow, u"1980.02.01"},
        {{2026, 1, 31}, ThisMonth, u"1991.01.01 1985.01.03 1985.01.04 1980.01.31"},
        {{2026, 12, 31}, Tomorrow, u"1991.01.01"},
        {{2026, 12, 30}, DayAfterTomorrow, u"1991.01.01"},
        // A Tuesday whose week ends on 3 January, then that Sunday, then a Monday.
        {{2026, 12, 29}, ThisWeek, u"1990.12.31 1991.01.01 1985.01.03"},
        {{2027, 1, 3}, ThisWeek, u"1985.01.03"},
        {{2026, 1, 26}, ThisWeek, u"1980.01.31 1980.02.01"},
        // The end of February in a common year
        {{2026, 2, 27}, Tomorrow, u"1981.02.28"},
        {{2026, 2, 27}, DayAfterTomorrow, u"1992.02.29 1990.03.01 1992.03.01"},
        {{2026, 2, 28}, Today, u"1981.02.28"},
        {{2026, 2, 28}, Tomorrow, u"1992.02.29 1990.03.01 1992.03.01"},
        {{2026, 2, 28}, DayAfterTomorrow, u"1990.03.02 1992.03.02"},
        {{2026, 2, 28}, ThisWeek, u"1981.02.28 1990.03.01 1992.03.01"},
        {{2026, 2, 28}, ThisMonth, u"1980.02.01 1981.02.28 1992.02.29"},
        {{2026, 3, 1}, Today, u"1990.03.01 1992.03.01"},
        // ... and in a leap year
        {{2028, 2, 27}, DayAfterTomorrow, u"1992.02.29"},
        {{2028, 2, 28}, Tomorrow, u"1992.02.29"},
        {{2028, 2, 28}, DayAfterTomorrow, u"1990.03.01 1992.03.01"},
        {{2028, 2, 29}, Today, u"1992.02.29"},
        {{2028, 2, 29}, Tomorrow, u"1990.03.01 1992.03.01"},
        {{2028, 2, 29}, ThisWeek, u"1992.02.29 1990.03.01 1992.03.01 1990.03.02 1992.03.02"},
    };
    for (const auto& [today, period, born] : cases) {
        const dbf::Table found = employees.withRows(birthdayRows(employees, period, today));
        EXPECT_EQ(test::valuesOf(found, u"出生年月").join(u' '), born.toString())
            << dateText(today) << ", period " << int(period);
    }
}

TEST(Birthdays, ATextItemOfThatNameHoldsNone)
{
    dbf::Table employees({Column::text(u"出生年月", 60)});
    employees.setText(employees.appendRow(), 0, u"19900318");

    // The text would match the day asked for below, so the column's type alone keeps the row out.
    EXPECT_FALSE(birthDateColumn(employees));
    EXPECT_TRUE(birthdayRows(employees, Today, {2026, 3, 18}).empty());
}

} // namespace
} // namespace tolvenar::overview
