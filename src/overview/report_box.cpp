#include "overview/report_box.h"

#include "overview/census.h"
#include "ui/theme.h"

#include <QMimeData>

namespace tolvenar::overview {
namespace {

constexpr qsizetype longestPiece = 3500;

/// How much of `rest` comes before the next break: a paragraph, or its next piece up to the end of an entry.
qsizetype nextPiece(QStringView rest)
{
    const QStringView room = rest.left(longestPiece);
    if (const qsizetype end = room.indexOf(paragraphEnd); end >= 0)
        return end + 1;
    const qsizetype end = std::max(room.lastIndexOf(u'、'), room.lastIndexOf(u'；'));
    return end < 0 || room.size() == rest.size() ? room.size() : end + 1;
}

/// Sets a paragraph off from the one before, and its subject from its figures.
void insertPiece(QTextCursor& cursor, QStringView piece)
{
    // A plain text box knows no paragraph spacing, but larger blanks make the first line higher.
    QTextCharFormat spacious;
    spacious.setProperty(QTextFormat::FontSizeAdjustment, 3);
    QTextCharFormat subject;
    subject.setForeground(ui::colors::accent);

    const auto insert = [&](qsizetype size, const QTextCharFormat& format) {
        cursor.insertText(piece.first(size).toString(), format);
        piece = piece.sliced(size);
    };
    if (piece.startsWith(indent))
        insert(indent.size(), spacious);
    constexpr QStringView subjectEnd = u"分析";
    if (const qsizetype end = piece.indexOf(subjectEnd); end > 0 && piece.startsWith(u"按员工"))
        insert(end + subjectEnd.size(), subject);
    insert(piece.size(), {});
}

} // namespace

ReportBox::ReportBox(const char* name) : MemoBox(name)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setUndoRedoEnabled(false);
    document()->setDocumentMargin(10);
}

void ReportBox::setReport(const QString& report)
{
    if (report == report_)
        return;
    report_ = report;
    addedBreaks_.clear();

    clear();
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    for (QStringView rest = report; !rest.isEmpty();) {
        const QStringView piece = rest.first(nextPiece(rest));
        rest = rest.sliced(piece.size());
        insertPiece(cursor, piece);
        // Fetched back from the very end, the box's cursor would have the last paragraph laid out unseen.
        if (piece.data() == report.data())
            moveCursor(QTextCursor::Start);
        if (!rest.isEmpty() && !piece.endsWith(paragraphEnd)) {
            addedBreaks_.append(cursor.position());
            cursor.insertBlock();
        }
    }
    cursor.endEditBlock();
    updateGeometry();
}

void ReportBox::setFontSize(int points)
{
    QFont sized = font();
    sized.setPointSize(points);
    setFont(sized);
}

QSize ReportBox::sizeHint() const
{
    // A short report gets a small box.
    return {620, int(std::clamp<qsizetype>(report_.size(), 120, 600))};
}

QMimeData* ReportBox::createMimeDataFromSelection() const
{
    const QTextCursor selection = textCursor();
    QString text;
    auto added = std::lower_bound(addedBreaks_.begin(), addedBreaks_.end(), selection.selectionStart());
    for (qsizetype position = selection.selectionStart(); const QChar c : selection.selectedText()) {
        if (added != addedBreaks_.end() && *added == position)
            ++added;
        else
            text.append(c == QChar::ParagraphSeparator ? u'\n' : c);
        ++position;
    }
    auto* data = new QMimeData;
    data->setText(text);
    return data;
}

} // namespace tolvenar::overview
