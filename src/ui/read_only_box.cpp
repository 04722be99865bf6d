#include "ui/boxes.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyleOption>
#include <QTextDocument>
#include <QToolTip>

namespace tolvenar::ui {
namespace {

/// A value that is too long for the box is set smaller, on two lines where need be, and comes whole as a tip.
class ReadOnlyBox : public TextBox {
public:
    using TextBox::TextBox;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip || !overflows())
            return TextBox::event(event);
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), Qt::convertFromPlainText(text()),
                           this);
        return true;
    }

    void paintEvent(QPaintEvent* event) override
    {
        // With the focus it scrolls like any box, so that the clerk can select and copy.
        if (hasFocus() || !overflows())
            return TextBox::paintEvent(event);

        constexpr int smallType = 11;
        QPainter painter(this);
        const QStyleOptionFrame frame = frameOption();
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, &painter, this);
        QFont smaller = font();
        smaller.setPixelSize(smallType);
        painter.setFont(smaller);

        const QRect room = textRoom();
        const QStringList lines = twoLines(painter.fontMetrics(), room.width());
        const int pitch = room.height() / int(lines.size());
        for (int top = room.top(); const QString& line : lines) {
            painter.drawText(QRect(room.left(), top, room.width(), pitch),
                             Qt::AlignVCenter | Qt::TextDontClip, line);
            top += pitch;
        }
    }

private:
    QStyleOptionFrame frameOption() const
    {
        QStyleOptionFrame option;
        initStyleOption(&option);
        return option;
    }

    QRect textRoom() const
    {
        const QStyleOptionFrame frame = frameOption();
        return style()->subElementRect(QStyle::SE_LineEditContents, &frame, this).adjusted(2, 0, -2, 0);
    }

    bool overflows() const
    {
        return isReadOnly() && fontMetrics().horizontalAdvance(text()) > textRoom().width();
    }

    /// One, if that is enough. What two cannot hold ends in an ellipsis.
    QStringList twoLines(const QFontMetrics& metrics, int width) const
    {
        const QString whole = text();
        int fitting = 0;
        while (fitting < whole.size() && metrics.horizontalAdvance(whole, fitting + 1) <= width)
            ++fitting;
        if (fitting == whole.size())
            return {whole};
        return {whole.first(fitting), metrics.elidedText(whole.sliced(fitting), Qt::ElideRight, width)};
    }
};

} // namespace

TextBox* TextBox::readOnly(const char* name)
{
    auto* box = new ReadOnlyBox(name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::ClickFocus);
    return box;
}

} // namespace tolvenar::ui
