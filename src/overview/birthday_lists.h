#pragma once

#include "overview/birthdays.h"
#include "print/document.h"
#include "store/employee_key.h"

namespace tolvenar::overview {

/// The employees of one period, the earliest-born first. A snapshot.
class BirthdayList {
public:
    enum Field { Number, Name, Sex, EthnicGroup, Unit, BirthDate, Mobile };

    BirthdayList(const dbf::Table& employees, BirthdayPeriod period, QDate today);

    BirthdayPeriod period() const { return period_; }
    int count() const { return int(rows_.size()); }
    /// Empty where the employees have no such item.
    QString text(int index, Field field) const;
    store::EmployeeKey key(int index) const { return {employees_, rows_[index]}; }

private:
    dbf::Table employees_;
    BirthdayPeriod period_;
    dbf::Rows rows_;
    std::vector<std::optional<int>> columns_; ///< by Field
};

/// One for each period, in their order.
using BirthdayLists = std::vector<BirthdayList>;
BirthdayLists birthdayLists(const dbf::Table& employees, QDate today);

/// The print of all lists.
print::Document qirnsrdy(const BirthdayLists& lists, const QString& yg_dydwjl1, QDate today);

inline const QString birthdayWorkbookName = u"近期过生日的员工基本信息表.xls"_s;
/// All lists as an Excel 5.0 file. Refuses more rows than its sheet holds.
Bytes birthdayWorkbook(const BirthdayLists& lists);

} // namespace tolvenar::overview
