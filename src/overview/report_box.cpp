#include "overview/report_box.h"

#include "overview/census.h"
#include "ui/theme.h"

namespace tolvenar::overview {
namespace {

/// Sets a paragraph off from the one before, and its subject from its figures.
void insertParagraph(QTextCursor& cursor, QStringView paragraph)
{
    // A plain text box knows no paragraph spacing, but larger blanks make the first line higher.
    QTextCharFormat spacious;
    spacious.setProperty(QTextFormat::FontSizeAdjustment, 3);
    QTextCharFormat subject;
    subject.setForeground(ui::colors::accent);

    const auto insert = [&](qsizetype size, const QTextCharFormat& format) {
        cursor.insertText(paragraph.first(size).toString(), format);
        paragraph = paragraph.sliced(size);
    };
    if (paragraph.startsWith(indent))
        insert(indent.size(), spacious);
    constexpr QStringView subjectEnd = u"分析";
    if (const qsizetype end = paragraph.indexOf(subjectEnd); end > 0 && paragraph.startsWith(u"按员工"))
        insert(end + subjectEnd.size(), subject);
    insert(paragraph.size(), {});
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

    clear();
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    for (QStringView rest = report; !rest.isEmpty();) {
        const qsizetype end = rest.indexOf(paragraphEnd);
        const QStringView paragraph = rest.first(end < 0 ? rest.size() : end + 1);
        rest = rest.sliced(paragraph.size());
        insertParagraph(cursor, paragraph);
        // Fetched back from the very end, the box's cursor would have the last paragraph laid out unseen.
        if (paragraph.data() == report.data())
            moveCursor(QTextCursor::Start);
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

} // namespace tolvenar::overview
