/*
 * Edits one column of an employee table in a private snapshot and carries only the changed lines
 * over to the store. Both ways of entering a value end in put(), which converts it by the kind of
 * the item, and mark lines in changed_. save() finds the employees again by key, not by row,
 * because the stored table may have moved on since the snapshot.
 */
#include "records/item_sheet.h"

#include "core/dates.h"
#include "core/errors.h"
#include "core/gbk.h"
#include "store/transaction.h"

#include <unordered_map>

namespace tolvenar::records {
// The size comes from the member rows_, as the parameter has been moved from by then. This relies
// on rows_ being declared before changed_.
ItemSheet::ItemSheet(dbf::Table employees, dbf::Rows rows, std::optional<int> column)
    : employees_(std::move(employees)), rows_(std::move(rows)), column_(column), changed_(rows_.size())
{
}

QString ItemSheet::text(int line) const
{
    return column_ ? employees_.text(rows_[line], *column_) : QString();
}

void ItemSheet::enter(int line, const QString& text)
{
    const store::EmployeeKey whose = key(line);
    gbk::requireEncodable(text, u"%1（%2）的【%3】"_s.arg(whose.name(), whose.number(), item()->name));
    const QString before = this->text(line);
    // A stored date shows as it stands, also one that may not be typed, and is kept while it is not changed.
    if (store::kindOf(*item()) == store::ItemKind::Date && trimmed(text) == before)
        return;
    put(line, text,
        u"第%1行%2（%3）的%4"_s.arg(QString::number(line + 1), whose.name(), whose.number(), item()->name));
    // Compares what the cell now shows, so added blanks that put() trims away do not count as a
    // change. A mark is never taken back, even if the old value is typed again.
    if (this->text(line) != before)
        changed_[line] = true;
}

void ItemSheet::enterEverywhere(const QString& text)
{
    if (rows_.empty())
        return;
    requireUniformValue(text);
    // Converts the text once, in the first line, and the loop copies that cell to all the others.
    // A refusal by put() therefore comes before any other line is touched.
    put(0, text, u"统一赋值"_s);
    const dbf::Table first = employees_;
    for (const int row : rows_)
        employees_.copyCell(row, *column_, first, rows_.front(), *column_);
    changed_.assign(rows_.size(), true);
}

void ItemSheet::requireUniformValue(const QString& text) const
{
    gbk::requireEncodable(text, u"统一赋值的【%1】"_s.arg(item()->name));
}

void ItemSheet::put(int line, const QString& text, const QString& box)
{
    const int row = rows_[line];
    const int column = column_.value();
    switch (store::kindOf(employees_.column(column))) {
    case store::ItemKind::Date: employees_.setDate(row, column, requireTypedDate(text, box)); break;
    case store::ItemKind::Memo: employees_.setText(row, column, text); break;
    case store::ItemKind::Text:
        // A line break would not show, and would keep the value from ever matching a search.
        employees_.setText(row, column, trimmed(QString(text).replace(u"\r\n"_s, u" "_s)));
        break;
    }
}

// Leaves the marks as they are, so a second call on the same sheet writes the same lines again.
int ItemSheet::save(store::Store& store, const Progress& progress) const
{
    struct Change {
        int row;
        bool written = false;
    };
    std::unordered_map<store::EmployeeKey, Change, store::EmployeeKey::Hash> changes;
    changes.reserve(std::ranges::count(changed_, true));
    for (int line = 0; line < lineCount(); ++line) {
        if (changed_[line])
            changes.insert_or_assign(key(line), Change{rows_[line]});
    }

    store::Transaction transaction(store);
    dbf::Table& employees = transaction.edit(store::tables::qirnxszk);
    // Looked up by name, since the item may stand at another position in the stored table than in
    // the snapshot.
    const int column = employees.columnIndex(item()->name);
    auto missing = int(changes.size());
    for (int row = 0; row < employees.rowCount(); ++row) {
        if (const auto found = changes.find({employees, row}); found != changes.end()) {
            Change& change = found->second;
            employees.copyCell(row, column, employees_, change.row, *column_);
            // Counts a key once, however many rows carry it. With three changed keys, one of them
            // gone and one on two rows, missing goes from 3 to 1.
            if (!std::exchange(change.written, true))
                --missing;
        }
        progress(row + 1, employees.rowCount());
    }
    transaction.commit();
    return missing;
}

} // namespace tolvenar::records
