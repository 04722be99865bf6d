#pragma once

#include "core/errors.h"
#include "core/gbk.h"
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

/// The texts that the steps below write, each named by its item. A screen hands them to
/// gbk::requireEncodable() before it asks anything; the steps check them too.
gbk::PlacedTexts storedTexts(const EmployeeRecord& record);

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
