#include "fuzzer.h"
#include "sheet/xls_compound_file.h"
#include "sheet/xls_reader.h"

void tolvenar::fuzz::tryInput(BytesView input)
{
    // Bare records are wrapped, so that most mutations get past the compound file and reach our own code.
    const bool isCompoundFile = input.starts_with("\xD0\xCF");
    sheet::readXlsSheet(isCompoundFile ? Bytes(input) : sheet::compound_file::around("Workbook", input),
                        u"workbook"_s);
}

/// libgsf loses a directory entry of a damaged file now and then, some hundred bytes.
extern "C" const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return "leak:libglib-2.0\n";
}
