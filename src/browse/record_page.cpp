/*
 * Supplies the texts and the slot assignment that go with showing one employee. The same choice of
 * columns serves the record view and the text file, so both show the same user items. The text
 * file is put together as GBK bytes with CRLF line ends.
 */
#include "browse/record_page.h"

#include "core/gbk.h"
#include "core/paths.h"
#include "store/items.h"
#include "store/layout_code.h"

namespace tolvenar::browse {
namespace {

using namespace store;

/// A condition line may quote a value with a damaged character, which must not hold up the text.
Bytes encodedLoosely(QString text)
{
    // Works on its own copy, character by character, so that one unencodable character costs only
    // itself.
    for (QChar& c : text) {
        if (!gbk::canEncode(QStringView(&c, 1)))
            c = u'?';
    }
    return gbk::encode(text);
}

QString photoSizeText(PhotoSize size)
{
    switch (size) {
    case PhotoSize::TwoInch: return u"2寸图像大小"_s;
    case PhotoSize::OneInch: return u"1寸图像大小"_s;
    case PhotoSize::Default: break;
    }
    return u"默认图像大小"_s;
}

} // namespace

SlotColumns slotColumns(const dbf::Table& employees, int singleLineSlots, int memoSlots)
{
    SlotColumns taken;
    // Starts behind the fixed items and runs to the last column, because one kind may still have
    // free slots when the other is full. With two single-line slots and one for memos, the kinds
    // text, memo, memo, date, text give the first and fourth column, and the second.
    for (int column = fixedItemCount; column < employees.columnCount(); ++column) {
        const bool isMemo = kindOf(employees.column(column)) == ItemKind::Memo;
        std::vector<int>& ofItsKind = isMemo ? taken.memos : taken.singleLine;
        if (std::ssize(ofItsKind) < (isMemo ? memoSlots : singleLineSlots))
            ofItsKind.push_back(column);
    }
    return taken;
}

QString counterText(const Selection& selection, int position)
{
    // The position counts from 0 and is ignored when the selection is empty.
    return u"【%1/%2】"_s.arg(selection.rows.empty() ? 0 : position + 1).arg(selection.rows.size());
}

Bytes pageText(const dbf::Table& employees, int row, const QString& conditionLine)
{
    // The order of the lines in the file, which begins with the category rather than the number.
    const std::vector<int> fixed{CategoryColumn, NumberColumn, NameColumn, SexColumn, EthnicGroupColumn};
    const SlotColumns shown = slotColumns(employees);

    Bytes text = encodedLoosely(u"员工基本信息表（%1）\r\n"_s.arg(conditionLine));
    for (const std::vector<int>& columns : {fixed, shown.singleLine, shown.memos}) {
        for (const int column : columns) {
            text += gbk::encode(employees.column(column).name + u"："_s);
            // A date has to be turned into its displayed form. Other values are copied as stored
            // bytes, so a damaged character reaches the file unchanged and needs no encoding.
            if (kindOf(employees.column(column)) == ItemKind::Date)
                text += gbk::encode(employees.text(row, column));
            else
                text += trimmed(employees.bytes(row, column));
            text += "\r\n";
        }
    }
    return text;
}

QString textFileName(const dbf::Table& employees, int row)
{
    // The extension is added after the cleaning, which thus sees only the part made from the name.
    return safeFileName(u"【%1】基本资料"_s.arg(employees.text(row, NameColumn))) + u".TXT"_s;
}

QString perRecordPrintTip(const QString& layoutCode)
{
    const std::optional<LayoutCode> code = LayoutCode::parse(layoutCode);
    // A layout code that cannot be parsed still gets a tip, just without the details.
    if (!code)
        return u"逐个打印"_s;
    return u"逐个打印（类型：%1、%2、%3）"_s.arg(code->paper == Paper::A4 ? u"A4纸"_s : u"B5纸"_s,
                                                 code->boxesText(), photoSizeText(code->photo));
}

} // namespace tolvenar::browse
