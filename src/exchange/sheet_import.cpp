/*
 * Writes the rows of an Excel sheet into a stored table within one transaction, which is committed
 * last, so a refusal on the way leaves the store as it was. Column pairs say which sheet column
 * fills which table column. Each paired cell passes through writeCell(), which reports what did
 * not come through whole; importSheet() gathers these reports, and cutNotice() words them for the
 * clerk. The checks on names run between writing and tidying, because tidying removes records and
 * shifts the numbers of those behind them. requireStorableCells() writes nothing and finds
 * beforehand the texts that the import would refuse as not encodable in GBK.
 */
#include "exchange/sheet_import.h"

#include "core/dates.h"
#include "core/errors.h"
#include "core/gbk.h"
#include "dbf/queries.h"
#include "store/transaction.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <functional>

namespace tolvenar::exchange {
namespace {

namespace tables = store::tables;
using sheet::XlsSheet;
using store::NameColumn;

QString numberText(double number)
{
    // Excel keeps fifteen digits; a formula's result that is whole to so many is a whole number.
    const double shown = number == std::trunc(number) ? number : QString::number(number, 'g', 15).toDouble();
    // Adding 0.0 turns a negative zero into a plain one, which would otherwise read "-0". Anything
    // with a fraction gets two decimals, so 2.71828 reads "2.72" and 0.5 reads "0.50".
    return shown == std::trunc(shown) ? QString::number(shown + 0.0, 'f', QLocale::FloatingPointShortest)
                                      : QString::number(shown, 'f', 2);
}

double cellNumber(const XlsSheet::Value& value)
{
    static const QRegularExpression leadingNumber(uR"(^\s*[-+]?\d*\.?\d+)"_s);
    if (const auto* text = std::get_if<QString>(&value))
        return leadingNumber.match(*text).captured().toDouble();
    return std::holds_alternative<double>(value) ? std::get<double>(value) : 0;
}

enum class Written { Whole, Cut, NoDate };

Written writeCell(dbf::Table& table, int row, int column, const XlsSheet::Value& value)
{
    switch (table.column(column).type) {
    case dbf::Type::Text: {
        const Bytes text = gbk::encode(cellText(value));
        const BytesView kept = trimmed(text);
        table.setBytes(row, column, kept);
        // The width counts encoded bytes, not characters: five Chinese characters take ten bytes
        // in GBK and are reported as cut in a column of width 8. The comparison uses the trimmed
        // text, so blanks taken off there do not count as a loss.
        return kept.size() > size_t(table.column(column).width) ? Written::Cut : Written::Whole;
    }
    case dbf::Type::Memo: table.setBytes(row, column, gbk::encode(cellText(value))); break;
    case dbf::Type::Date: {
        // Read whole: a text with more in it than a date, or a slip of the pen, is told, not shortened.
        const QString text = cellText(value);
        const QDate date = readDateText(text);
        table.setDate(row, column, date);
        // An empty cell has no date to lose, so it clears the field without being reported.
        return date.isValid() || trimmed(text).isEmpty() ? Written::Whole : Written::NoDate;
    }
    case dbf::Type::Number: table.setNumber(row, column, cellNumber(value)); break;
    // Columns of this type and the next two get a fixed value, whatever the sheet holds.
    case dbf::Type::Integer: table.setInteger(row, column, 0); break;
    case dbf::Type::Logical: table.setLogical(row, column, false); break;
    case dbf::Type::DateTime: table.setDateTime(row, column, {}); break;
    }
    return Written::Whole;
}

// Rows count from 0 in the code and from 1 in messages, so row 0 is told as row 1.
QString cellName(int row, int column)
{
    return u"第%1行、%2列"_s.arg(QString::number(row + 1), XlsSheet::columnLetters(column));
}

// Shared by the check beforehand and the import itself, so both name the cell in the same words.
Refusal cellRefused(const gbk::Unencodable& cause, int row, int column)
{
    return Refusal(cause.at(u"Excel表格"_s + cellName(row, column)).notice().text +
                   u"\n本次没有导入任何资料。"_s);
}

/// A value cut on its way into the record at `record`, or left out as no date.
struct Cut {
    // The record's number in the table, while `row` is the sheet's. When appending to 100 records,
    // sheet row 0 becomes record 100.
    int record;
    int row;
    ColumnPair pair;
    bool isNoDate = false;
};

/// How many of the sheet's rows an import takes into a table of so many records.
int rowsTaken(const XlsSheet& sheet, int records, ImportMode mode)
{
    // Overwriting pairs rows with records by position and never appends. Five rows over three
    // records use the first three rows; three rows over five records leave the last two records
    // alone.
    return mode == ImportMode::Overwrite ? std::min(sheet.rowCount(), records) : sheet.rowCount();
}

/// Writes the first `count` sheet rows into the records from `first` on, which it appends as needed, and adds
/// what it cuts to `cuts`.
void writeRows(dbf::Table& table, int first, int count, const XlsSheet& sheet,
               const std::vector<ColumnPair>& pairs, std::vector<Cut>& cuts, const Progress& progress)
{
    // Any number of cells can share one long text, so a small workbook can outgrow what a memo file holds.
    constexpr size_t largestMemoFile = (size_t(2) << 30) - 1;

    for (int row = 0; row < count; ++row) {
        progress(row, count);
        // `first` is at most the row count and the rows come in order, so one new record at a time
        // is enough.
        if (first + row == table.rowCount())
            table.appendRow();
        // A column without a pair is not touched, so an overwritten record keeps its value there.
        for (const ColumnPair& pair : pairs) {
            try {
                const Written written =
                    writeCell(table, first + row, pair.target, sheet.value(row, pair.sheet));
                if (written != Written::Whole)
                    cuts.push_back({first + row, row, pair, written == Written::NoDate});
            } catch (const gbk::Unencodable& cause) {
                throw cellRefused(cause, row, pair.sheet);
            }
        }
        // Checked after each row, so an oversized import stops at the row that passes the limit
        // instead of growing to the sheet's end.
        if (table.memoFile().size() > largestMemoFile)
            throw Refusal(u"对不起，Excel表格中多栏项目的内容太多，不能进行导入！"_s);
    }
}

bool isNameless(const dbf::Table& employees, int row)
{
    return employees.bytes(row, NameColumn).empty();
}

/// The tidy pass drops nameless records, and must not thereby undo the import or cost an employee.
void requireNames(const dbf::Table& before, const dbf::Table& after, int first, ImportMode mode)
{
    if (mode != ImportMode::Overwrite) {
        // Counting starts at `first`, so that names already in the table cannot vouch for an
        // append. One named row is enough; a sheet without rows is refused here too.
        if (dbf::rowsWhere(after, [&](int row) { return row >= first && !isNameless(after, row); }).empty())
            throw Refusal(
                u"对不起，要导入的资料都没有【姓名】，不能进行导入！\n请选择【姓名】字段，并核对它对应的Excel列。"_s);
        return;
    }
    // Overwriting adds no records, so a row number means the same record in both tables, and also
    // the sheet row that the message names. A record that was nameless before may stay so.
    for (int row = 0; row < before.rowCount(); ++row) {
        if (isNameless(after, row) && !isNameless(before, row)) {
            throw Refusal(
                u"对不起，Excel表格第%1行没有【姓名】，不能进行导入！\n用它覆盖会使【%2】的档案资料全部丢失。"_s
                    .arg(QString::number(row + 1), before.text(row, NameColumn)));
        }
    }
}

// Goes over the whole table, not just the imported records. Text that starts with a blank is
// stored again as bytes() gives it; cells for which bytes() is empty are left alone.
void tidy(dbf::Table& employees)
{
    for (int row = 0; row < employees.rowCount(); ++row) {
        for (int column = 0; column < employees.columnCount(); ++column) {
            if (employees.column(column).type == dbf::Type::Text &&
                employees.cell(row, column).starts_with(' ') && !employees.bytes(row, column).empty())
                employees.setBytes(row, column, employees.bytes(row, column));
        }
    }
    employees.removeRows(dbf::rowsWhere(employees, [&](int row) { return isNameless(employees, row); }));
}

} // namespace

QString cellText(const XlsSheet::Value& value)
{
    if (const auto* text = std::get_if<QString>(&value))
        return *text;
    if (const auto* date = std::get_if<QDate>(&value))
        return dateText(*date);
    return std::holds_alternative<double>(value) ? numberText(std::get<double>(value)) : QString();
}

// Compares position by position, so the same employees in another order do not count as the same.
// The row counts are compared first, which keeps `differs` from reading past the end of `other`.
bool listSameEmployees(const dbf::Table& one, const dbf::Table& other)
{
    const auto differs = [&](int row) {
        return store::EmployeeKey(one, row) != store::EmployeeKey(other, row);
    };
    return one.rowCount() == other.rowCount() && dbf::rowsWhere(one, differs).empty();
}

void requireStorableCells(const dbf::Table& target, const XlsSheet& sheet,
                          const std::vector<ColumnPair>& pairs, ImportMode mode)
{
    std::vector<ColumnPair> texts;
    // Just these two types store encoded text; for the others writeCell() never calls the encoder,
    // so checking them would refuse sheets that can be imported.
    std::ranges::copy_if(pairs, std::back_inserter(texts), [&](const ColumnPair& pair) {
        const dbf::Type type = target.column(pair.target).type;
        return type == dbf::Type::Text || type == dbf::Type::Memo;
    });
    for (int row = 0; row < rowsTaken(sheet, target.rowCount(), mode); ++row) {
        for (const ColumnPair& pair : texts) {
            try {
                gbk::requireEncodable(cellText(sheet.value(row, pair.sheet)), {});
            } catch (const gbk::Unencodable& cause) {
                throw cellRefused(cause, row, pair.sheet);
            }
        }
    }
}

namespace {

/// A count line, the one for more values than are listed or the one for all of them, then a line for
/// each value listed.
void appendListed(QStringList& lines, qint64 count, const std::vector<CutValue>& listed,
                  const QString& someListed, const QString& allListed,
                  const std::function<QString(const CutValue&)>& line)
{
    if (count == 0)
        return;
    // With 30 values counted and 8 listed, the first wording takes both numbers; when every value
    // is listed, the second takes the count alone.
    lines.append(count > std::ssize(listed)
                     ? someListed.arg(QString::number(count), QString::number(listed.size()))
                     : allListed.arg(count));
    for (const CutValue& value : listed)
        lines.append(line(value));
}

} // namespace

// Gives an empty text when nothing was cut and no date was left out.
QString cutNotice(const CutValues& cut)
{
    QStringList lines;
    appendListed(lines, cut.count, cut.first,
                 u"其中有%1项内容超出了项目的宽度，超出的部分已截去。前%2项是："_s,
                 u"其中有%1项内容超出了项目的宽度，超出的部分已截去："_s, [](const CutValue& value) {
                     return u"Excel表格%1【%2】"_s.arg(cellName(value.row, value.sheetColumn), value.item);
                 });
    appendListed(lines, cut.noDateCount, cut.firstNoDates,
                 u"其中有%1项日期项目的内容不是日期，没有导入。前%2项是："_s,
                 u"其中有%1项日期项目的内容不是日期，没有导入："_s, [](const CutValue& value) {
                     return u"Excel表格%1【%2】中的【%3】"_s.arg(cellName(value.row, value.sheetColumn),
                                                                 value.item, value.text);
                 });
    return lines.join(u'\n');
}

CutValues importSheet(store::Store& store, const store::TableId& target, const XlsSheet& sheet,
                      const std::vector<ColumnPair>& pairs, ImportMode mode, const Progress& progress)
{
    store::Transaction transaction(store);
    dbf::Table& table = transaction.edit(target);
    // A copy, because `table` refers to the table being changed, and the old rows are needed later
    // for the row count, the columns and the comparison of names.
    const dbf::Table before = table;
    if (mode == ImportMode::Overwrite && before.rowCount() == 0)
        throw Refusal(
            u"对不起，本系统中还没有员工，【覆盖一】没有可以覆盖的资料！\n请选择【追加】方式导入。"_s);
    if (mode == ImportMode::Replace)
        table = dbf::Table(before.columns());

    const int first = mode == ImportMode::Append ? before.rowCount() : 0;
    std::vector<Cut> cuts;
    writeRows(table, first, rowsTaken(sheet, before.rowCount(), mode), sheet, pairs, cuts, progress);

    CutValues cut;
    const bool isEmployees = target.path == tables::qirnxszk.path;
    // Must run before tidy(), while the record numbers noted during writing still hold.
    for (const Cut& value : cuts) {
        // The tidy pass takes the nameless records away, and what was cut of them with them.
        if (isEmployees && isNameless(table, value.record))
            continue;
        const CutValue told{value.row, value.pair.sheet, table.column(value.pair.target).name,
                            value.isNoDate ? trimmed(cellText(sheet.value(value.row, value.pair.sheet)))
                                           : QString()};
        // The condition itself does the counting: each value raises its own counter, but is listed
        // only while that counter is within the limit. The totals thus stay exact however short
        // the lists are.
        if (value.isNoDate ? ++cut.noDateCount <= CutValues::listed : ++cut.count <= CutValues::listed)
            (value.isNoDate ? cut.firstNoDates : cut.first).push_back(told);
    }

    if (isEmployees)
        requireNames(before, table, first, mode);
    // Tidies the employee table even when the import went into another one.
    tidy(transaction.edit(tables::qirnxszk));
    transaction.commit();
    return cut;
}

} // namespace tolvenar::exchange
