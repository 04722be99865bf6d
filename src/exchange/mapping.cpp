#include "exchange/mapping.h"

#include "core/errors.h"
#include "core/gbk.h"
#include "sheet/xls_sheet.h"

namespace tolvenar::exchange {

using sheet::XlsSheet;

Mapping::Mapping(const dbf::Columns& targetColumns)
{
    for (const dbf::Column& column : targetColumns)
        rows_.push_back({column.name});
}

void Mapping::listSheetColumns(int count)
{
    rows_.resize(std::max<size_t>(rows_.size(), count));
    for (int column = 0; column < count; ++column)
        rows_[column].sheetColumn = XlsSheet::columnLetters(column);
}

void Mapping::setTicked(int index, bool ticked)
{
    Row& row = rows_.at(index);
    if (std::exchange(row.ticked, ticked) == ticked)
        return;
    if (!ticked) {
        --jlxh1;
        row.targetNumber = 0;
        return;
    }
    ++jlxh1;
    if (!row.target.isEmpty())
        row.targetNumber = jlxh1;
    if (!row.sheetColumn.isEmpty() && row.importNumber == 0)
        row.importNumber = jlxh1;
}

void Mapping::setSheetColumn(int row, const QString& letters)
{
    constexpr int width = 10;
    rows_.at(row).sheetColumn = gbk::upperLatin(trimmed(letters)).left(width);
}

bool Mapping::isNumbered() const
{
    const std::map<int, int> targets = rowsBy(&Row::targetNumber);
    const std::map<int, int> sources = rowsBy(&Row::importNumber);
    return !targets.empty() && !sources.empty() && targets.begin()->first == sources.begin()->first;
}

std::vector<ColumnPair> Mapping::pairs(int sheetColumnCount) const
{
    QStringList sheetColumns;
    for (int column = 0; column < sheetColumnCount; ++column)
        sheetColumns.append(XlsSheet::columnLetters(column));

    const std::map<int, int> sources = rowsBy(&Row::importNumber);
    std::vector<ColumnPair> pairs;
    for (const auto& [number, target] : rowsBy(&Row::targetNumber)) {
        if (!sources.contains(number))
            continue;
        const QString& letters = rows_[sources.at(number)].sheetColumn;
        if (!sheetColumns.contains(letters)) {
            const QString problem = letters.isEmpty() ? u"没有对应的Excel列号"_s
                                                      : u"对应的列号【%1】在Excel表格中不存在"_s.arg(letters);
            throw Refusal(u"对不起，【%1】%2，不能进行导入！\n请修改列号或导入序号。"_s.arg(
                rows_[target].target, problem));
        }
        pairs.push_back({target, int(sheetColumns.indexOf(letters))});
    }
    return pairs;
}

std::map<int, int> Mapping::rowsBy(int Row::*number) const
{
    std::map<int, int> firstRows;
    for (int row = 0; row < std::ssize(rows_); ++row)
        firstRows.try_emplace(rows_[row].*number, row);
    firstRows.erase(0);
    return firstRows;
}

} // namespace tolvenar::exchange
