#pragma once

#include "core/errors.h"
#include "store/store.h"

namespace tolvenar::records {

/// What the record form holds. Items that it does not name keep their stored values.
struct EmployeeRecord {
    QString number;
    QString name;
    std::map<QString, QString> texts; ///< by item name; single-line and memo items alike
    std::map<QString, QDate> dates;

    bool hasKey() const { return !number.isEmpty() && !name.isEmpty(); }
    store::EmployeeKey key() const { return {number, name}; }
};

/// Refuses, before anything is asked, a character that GBK cannot hold, naming the item that holds it.
/// The steps below refuse it too, when they come to it.
void requireEncodable(const EmployeeRecord& record);

/// Overwrites the employees with the record's key, or appends one when there is none.
void addOrOverwrite(store::Store& store, const EmployeeRecord& record);
/// Writes the record, whose key may be a new one, into every employee with the key `picked`.
/// An item that still reads as it was `shown` is left alone, for another screen may have changed it since.
/// Only employees who share the key get every item, which makes them alike.
void modifyEmployee(store::Store& store, const store::EmployeeKey& picked, EmployeeRecord record,
                    const EmployeeRecord& shown = {});

/// For a step whose employee another screen has deleted or renamed.
Refusal employeeIsGone(const store::EmployeeKey& key);

} // namespace tolvenar::records
