/*
 * Feeds small tables to sheet::xlsImage and judges the result from outside. One test writes the
 * image to a file and compares what Python's xlrd prints about it; the other takes the row count
 * up to the limit and one past it.
 */
#include "sheet/xls_writer.h"
#include "support/checks.h"
#include "support/folders.h"
#include "support/readers.h"

#include <QTemporaryDir>

namespace tolvenar::test {
namespace {

TEST(XlsWriter, XlrdReadsTextCellsInCodePage936)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"book.xls"_s);
    // The first row is one cell short and the second has a null cell; xlrd shows both as ''.
    // U+FFFD has no code in code page 936 and arrives as '?', and of the 200 characters 127 come
    // back.
    writeFile(path, sheet::xlsImage(u"名单", {{u"编号"_s, u"姓名"_s},
                                              {u"007"_s, QString(), u"a\uFFFDb"_s},
                                              {QString(200, u'长')}}));

    const QString seen = runPython(R"(
import sys, xlrd
book = xlrd.open_workbook(sys.argv[1], formatting_info=True)
sheet = book.sheet_by_index(0)
print(book.biff_version, book.codepage, book.sheet_names())
print(sheet.row_values(0), sheet.row_values(1), len(sheet.cell_value(2, 0)))
print({book.format_map[book.xf_list[sheet.cell_xf_index(1, c)].format_key].format_str for c in range(3)},
      {book.xf_list[sheet.colinfo_map[c].xf_index].format_key for c in range(256)})
)",
                                   {path});
    EXPECT_EQ(seen, u"50 936 ['名单']\n['编号', '姓名', ''] ['007', '', 'a?b'] 127\n{'@'} {49}\n"_s);
}

TEST(XlsWriter, RefusesMoreRowsThanTheFormatHolds)
{
    // 16384 rows pass with no refusal; the row appended below makes 16385, and the refusal must
    // name the limit.
    QList<QStringList> rows(16384, {u"x"_s});
    EXPECT_EQ(refusalOf([&] { sheet::xlsImage(u"名单", rows); }), QString());
    rows.append({u"x"_s});
    EXPECT_THAT(refusalOf([&] { sheet::xlsImage(u"名单", rows); }), HasText(u"16384行"_s));
}

} // namespace
} // namespace tolvenar::test
