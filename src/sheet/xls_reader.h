#pragma once

#include "core/errors.h"
#include "sheet/xls_sheet.h"

namespace tolvenar::sheet {

/// The workbook is sound, but has no sheet of that name. The message lists those that it has.
class NoSuchSheet : public Refusal {
public:
    NoSuchSheet(const QString& name, const QStringList& names);
};

/// Reads one sheet out of the content of an .xls file, Excel 5.0 or 97-2003: the one of that name, in any
/// case, or the first when the name is empty. A formula gives the result stored with it.
///
/// Whatever the bytes are, it returns or throws a Refusal: NoSuchSheet, or DamagedFile, which names `path`.
XlsSheet readXlsSheet(BytesView file, const QString& path, const QString& sheetName = {});

} // namespace tolvenar::sheet
