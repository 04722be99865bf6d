/*
 * Composes the printed A4 page for one employee memo: a heading with the employee's details, then
 * the text in a single box.
 */
#include "browse/outputs/memo_print.h"

namespace tolvenar::browse {
namespace {

/// A whole piece of blanks and line breaks would only waste paper.
QString withoutBlankPieces(const QString& text)
{
    constexpr qsizetype pieceSize = 3500;
    QString kept;
    // A text of 8000 characters is looked at as 0 to 3499, 3500 to 6999 and 7000 to 7999. A piece
    // with any visible character is kept whole, blanks included.
    for (qsizetype start = 0; start < text.size(); start += pieceSize) {
        if (const QStringView piece = QStringView(text).mid(start, pieceSize); !piece.trimmed().isEmpty())
            kept += piece;
    }
    return kept;
}

} // namespace

print::Document ygll_mxdy1(const Memo& memo)
{
    // The composing function holds `memo` by reference, so the memo must outlive the document.
    return {u"ygll_mxdy1", memo.item, print::a4, [&](print::Flow& flow) {
                flow.heading(memo.item, u"员工编号：%1　　姓名：%2"_s.arg(memo.number, memo.name),
                             u"性别：%1　　民族：%2"_s.arg(memo.sex, memo.ethnicGroup));
                flow.form({1}, {{20, {print::prose(withoutBlankPieces(memo.text)).sized(12)}, true}});
            }};
}

} // namespace tolvenar::browse
