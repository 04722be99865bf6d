#pragma once

#include "core/text.h"

#include <QList>

/// Second opinions: programs that we did not write read what we did.
namespace tolvenar::test {

/// What the program prints. Throws when it fails.
QString runProgram(const QString& program, const QStringList& arguments);
/// Runs Python source with Debian's interpreter, which has dbfread, openpyxl, xlrd and xlwt.
QString runPython(const char* source, const QStringList& arguments = {});

/// A table as dbfread sees it: a line of column names, then the rows. Dates come as 2014-10-08, and
/// empty values as empty texts.
QList<QStringList> dbfread(const QString& path);

} // namespace tolvenar::test
