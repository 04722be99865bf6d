#pragma once

#include "dbf/table.h"

/// What the drop-downs of the record form offer.
namespace tolvenar::records {

enum class FormUse { Add, Modify };

QStringList sexChoices();
QStringList ethnicGroupChoices(const dbf::Table& employees);
QStringList categoryChoices(const dbf::Table& employees, FormUse use);

/// The item's presets, the value in `ownRow` if one is given, then the first 500 stored values.
QStringList itemChoices(const dbf::Table& employees, int column, std::optional<int> ownRow = {});
/// The item's presets, then every other stored value.
QStringList allItemChoices(const dbf::Table& employees, int column);

/// One more than the greatest number in text order, in at least six digits; empty when that would
/// not fit the column.
QString nextNumber(const dbf::Table& employees);
/// The category of the employee entered last.
QString defaultCategory(const dbf::Table& employees);

} // namespace tolvenar::records
