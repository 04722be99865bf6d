#pragma once

#include "core/progress.h"
#include "store/store.h"

namespace tolvenar::records {

/// One item of many employees, edited on a snapshot until it is saved. Its lines are counted from 0.
class ItemSheet {
public:
    ItemSheet() = default;
    /// Without a column it only lists the employees.
    ItemSheet(dbf::Table employees, dbf::Rows rows, std::optional<int> column);

    int lineCount() const { return int(rows_.size()); }
    /// Null while no item is chosen.
    const dbf::Column* item() const { return column_ ? &employees_.column(*column_) : nullptr; }
    store::EmployeeKey key(int line) const { return {employees_, rows_[line]}; }
    QString text(int line) const;
    bool isChanged(int line) const { return changed_[line]; }

    /// Takes what the clerk has typed. Refuses, for a date item, a text that is neither blank nor a typed
    /// date, naming the cell; a date left as it was shown stays as it was stored.
    void enter(int line, const QString& text);
    void enterEverywhere(const QString& text);
    /// Refuses what enterEverywhere() would, so that the clerk is not asked first.
    void requireUniformValue(const QString& text) const;

    /// Writes each changed line into every employee with its key, so that of two changed twins the later
    /// holds. Returns how many of those employees are no longer there.
    int save(store::Store& store, const Progress& progress = {}) const;

private:
    /// `box` names the cell in a refusal.
    void put(int line, const QString& text, const QString& box);

    dbf::Table employees_;
    dbf::Rows rows_;
    std::optional<int> column_;
    std::vector<bool> changed_;
};

} // namespace tolvenar::records
