#include "ui/boxes.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyleOption>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolTip>

namespace tolvenar::ui {
namespace {

/// The type of a value that is too long for one line: no less than nine tenths of the body text.
QFont smallerType(const QFont& body)
{
    QFont smaller = body;
    if (body.pixelSize() > 0)
        smaller.setPixelSize((body.pixelSize() * 13 + 13) / 14);
    else
        smaller.setPointSizeF(body.pointSizeF() * 13 / 14);
    return smaller;
}

/// Where a box sets its text: inside its contents, so far from either side.
QRect textRoom(const QLineEdit* box, const QRect& rect)
{
    constexpr int textMargin = 2;
    QStyleOptionFrame frame;
    frame.initFrom(box);
    frame.rect = rect;
    frame.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box) : 0;
    return box->style()
        ->subElementRect(QStyle::SE_LineEditContents, &frame, box)
        .adjusted(textMargin, 0, -textMargin, 0);
}

/// A value that is too long for one line is set a little smaller and wrapped, and the box grows to hold
/// every line that it needs. Where a layout gives it less room than that, the last line that fits ends in
/// an ellipsis, and the tip has the value whole.
class ReadOnlyBox : public TextBox {
public:
    ReadOnlyBox(const char* name, int leastDigits) : TextBox(name), leastDigits_(leastDigits)
    {
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        connect(this, &QLineEdit::textChanged, this, &QWidget::updateGeometry);
    }

    ShownText shown() const
    {
        const QRect room = textRoom(this, rect());
        if (!wraps(room.width()))
            return {font(), {text()}, room};
        const QFont type = smallerType(font());
        QStringList lines = wrapped(room.width());
        const auto fitting = std::max<qsizetype>(1, room.height() / QFontMetrics(type).height());
        if (lines.size() > fitting) {
            const QString rest = QStringList(lines.sliced(fitting - 1)).join(QString());
            lines.resize(fitting);
            lines.back() = QFontMetrics(type).elidedText(rest, Qt::ElideRight, room.width());
        }
        return {type, lines, room};
    }

    bool hasHeightForWidth() const override { return true; }

    int heightForWidth(int width) const override
    {
        const int oneLine = TextBox::sizeHint().height();
        const QRect room = textRoom(this, {0, 0, width, oneLine});
        if (!wraps(room.width()))
            return oneLine;
        const auto lines = int(wrapped(room.width()).size());
        return std::max(oneLine, oneLine - room.height() +
                                     lines * QFontMetrics(smallerType(font())).height() +
                                     2 * verticalPadding);
    }

    QSize sizeHint() const override
    {
        const QSize hint = TextBox::sizeHint();
        return {hint.width(), heightForWidth(width() > 0 ? width() : hint.width())};
    }

    QSize minimumSizeHint() const override
    {
        const QSize least = TextBox::minimumSizeHint();
        const int digits = QFontMetrics(smallerType(font())).horizontalAdvance(QString(leastDigits_, u'0'));
        return {std::max(least.width(), digits + width() - textRoom(this, rect()).width() + 1),
                least.height()};
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip || !isCut())
            return TextBox::event(event);
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), Qt::convertFromPlainText(text()),
                           this);
        return true;
    }

    void paintEvent(QPaintEvent* event) override
    {
        // With the focus it scrolls like any box, so that the clerk can select and copy.
        if (hasFocus() || !wraps(textRoom(this, rect()).width()))
            return TextBox::paintEvent(event);

        QPainter painter(this);
        const QStyleOptionFrame frame = frameOption(rect());
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, &painter, this);
        const ShownText text = shown();
        painter.setFont(text.font);
        const int pitch = QFontMetrics(text.font).height();
        int top = text.room.center().y() - pitch * int(text.lines.size()) / 2;
        for (const QString& line : text.lines) {
            painter.drawText(QRect(text.room.left(), top, text.room.width(), pitch),
                             Qt::AlignVCenter | Qt::TextDontClip, line);
            top += pitch;
        }
    }

private:
    int leastDigits_;
    static constexpr int verticalPadding = 3;

    QStyleOptionFrame frameOption(const QRect& rect) const
    {
        QStyleOptionFrame option;
        initStyleOption(&option);
        option.rect = rect;
        return option;
    }

    bool wraps(int width) const { return isReadOnly() && fontMetrics().horizontalAdvance(text()) > width; }

    bool isCut() const { return shown().lines.join(QString()) != text(); }

    /// At word boundaries where it can, so that a number stays whole.
    QStringList wrapped(int width) const
    {
        const QFont type = smallerType(font());
        QTextLayout layout(text(), type);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        QStringList lines;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines.append(text().sliced(line.textStart(), line.textLength()));
        }
        layout.endLayout();
        return lines;
    }
};

} // namespace

TextBox* TextBox::readOnly(const char* name, int leastDigits)
{
    auto* box = new ReadOnlyBox(name, leastDigits);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::ClickFocus);
    return box;
}

ShownText shownText(const TextBox* box)
{
    if (const auto* readOnly = dynamic_cast<const ReadOnlyBox*>(box))
        return readOnly->shown();
    return {box->font(), {box->text()}, textRoom(box, box->rect())};
}

} // namespace tolvenar::ui
