/*
 * Writes what a record form holds into the employee table, finding employees by key and not by
 * row. Both ways of saving check the texts before they open a transaction and then hand the rows
 * to write(). forEachText() serves the check as well as the writing, so the two cover the same
 * texts.
 */
#include "records/employee_record.h"

#include "core/gbk.h"
#include "store/transaction.h"

namespace tolvenar::records {
namespace {

/// Every text that the record writes, by item: the key first.
template <typename Visit>
void forEachText(const EmployeeRecord& record, Visit visit)
{
    visit(u"员工编号", record.number);
    visit(u"姓名", record.name);
    for (const auto& [item, text] : record.texts)
        visit(item, text);
}

void write(const EmployeeRecord& record, dbf::Table& employees, const dbf::Rows& rows)
{
    // Several rows occur when employees share the key; they all receive the same values.
    for (const int row : rows) {
        forEachText(record, [&](QStringView item, const QString& text) {
            employees.setText(row, employees.columnIndex(item), text);
        });
        for (const auto& [item, date] : record.dates)
            employees.setDate(row, employees.columnIndex(item), date);
    }
}

// Removes the entries that equal the shown ones, so that write() skips them. Shown A=1, B=2
// against A=1, B=3, C=4 leaves B and C. An entry missing from `shown` stays, so an empty `shown`
// removes nothing.
template <typename Value>
void dropUntouched(std::map<QString, Value>& values, const std::map<QString, Value>& shown)
{
    std::erase_if(values, [&](const auto& entry) {
        const auto before = shown.find(entry.first);
        return before != shown.end() && before->second == entry.second;
    });
}

} // namespace

gbk::PlacedTexts storedTexts(const EmployeeRecord& record)
{
    gbk::PlacedTexts texts;
    forEachText(record, [&](QStringView item, const QString& text) {
        texts.push_back({u"【%1】"_s.arg(item), text});
    });
    return texts;
}

void addOrOverwrite(store::Store& store, const EmployeeRecord& record)
{
    gbk::requireEncodable(storedTexts(record));
    store::Transaction transaction(store);
    dbf::Table& employees = transaction.edit(store::tables::qirnxszk);
    dbf::Rows rows = record.key().rowsIn(employees);
    // The new row needs no key here, because write() sets number and name along with the other
    // texts.
    if (rows.empty())
        rows.push_back(employees.appendRow());
    write(record, employees, rows);
    transaction.commit();
}

void modifyEmployee(store::Store& store, const store::EmployeeKey& picked, EmployeeRecord record,
                    const EmployeeRecord& shown)
{
    gbk::requireEncodable(storedTexts(record));
    store::Transaction transaction(store);
    dbf::Table& employees = transaction.edit(store::tables::qirnxszk);
    const dbf::Rows rows = picked.rowsIn(employees);
    // Unlike addOrOverwrite(), this does not append: an employee deleted meanwhile must not come
    // back through an edit.
    if (rows.empty())
        throw employeeIsGone(picked);
    // Number and name are not in the maps, so they are written in either case. `record` is the
    // function's own copy and may lose entries.
    if (rows.size() == 1) {
        dropUntouched(record.texts, shown.texts);
        dropUntouched(record.dates, shown.dates);
    }
    write(record, employees, rows);
    transaction.commit();
}

Refusal employeeIsGone(const store::EmployeeKey& key)
{
    return Refusal(u"对不起，员工编号为【%1】、姓名为【%2】的员工已不在本系统中！\n"
                   "该员工可能已被删除，或者改了编号、姓名。"_s.arg(key.number(), key.name()));
}

} // namespace tolvenar::records
