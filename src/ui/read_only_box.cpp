#include "ui/boxes.h"

#include <QHash>
#include <QHelpEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStyleOption>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolTip>

#include <optional>

namespace tolvenar::ui {
namespace {

/// The type of a value that is too long for one line: thirteen fourteenths of the box's own, in whole
/// pixels rounded up, so that the type of a box set smaller than the body text stays readable too.
QFont smallerType(const QFont& own)
{
    QFont smaller = own;
    smaller.setPixelSize((QFontInfo(own).pixelSize() * 13 + 13) / 14);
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

/// What the font and the style give, and what the present text takes in them.
struct Measure {
    QSize oneLine;
    QSize least;
    QFont smaller;
    int smallerHeight = 0;
    int digits = 0;
    std::optional<int> textWidth;
    QHash<int, QStringList> lines;
    QHash<int, int> heights;
};

/// A value that is too long for one line is set a little smaller and wrapped, and the box grows to hold
/// every line that it needs. Where a layout gives it less room than that, the last line that fits ends in
/// an ellipsis, and the tip has the value whole. Layouts ask often, and each text is measured once for
/// each font and width.
class ReadOnlyBox : public TextBox {
public:
    ReadOnlyBox(const char* name, int leastDigits) : TextBox(name), leastDigits_(leastDigits)
    {
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        connect(this, &QLineEdit::textChanged, this, [this] {
            forgetText();
            updateGeometry();
        });
    }

    ShownText shown() const
    {
        const QRect room = textRoom(this, rect());
        if (!wraps(room.width()))
            return {font(), {text()}, room};
        Measure& type = measure();
        QStringList lines = wrapped(room.width());
        const auto fitting = std::max<qsizetype>(1, room.height() / type.smallerHeight);
        if (lines.size() > fitting) {
            const QString rest = QStringList(lines.sliced(fitting - 1)).join(QString());
            lines.resize(fitting);
            lines.back() = QFontMetrics(type.smaller).elidedText(rest, Qt::ElideRight, room.width());
        }
        return {type.smaller, lines, room};
    }

    bool hasHeightForWidth() const override { return true; }

    int heightForWidth(int width) const override
    {
        Measure& type = measure();
        if (const auto known = type.heights.constFind(width); known != type.heights.cend())
            return *known;
        const int oneLine = type.oneLine.height();
        const QRect room = textRoom(this, {0, 0, width, oneLine});
        int height = oneLine;
        if (wraps(room.width())) {
            const auto lines = int(wrapped(room.width()).size());
            height =
                std::max(oneLine, oneLine - room.height() + lines * type.smallerHeight + 2 * verticalPadding);
        }
        return *remember(type.heights, width, height);
    }

    QSize sizeHint() const override
    {
        const QSize hint = measure().oneLine;
        return {hint.width(), heightForWidth(width() > 0 ? width() : hint.width())};
    }

    QSize minimumSizeHint() const override
    {
        Measure& type = measure();
        return {std::max(type.least.width(), type.digits + width() - textRoom(this, rect()).width() + 1),
                type.least.height()};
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

    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
            event->type() == QEvent::ReadOnlyChange) {
            measure_.reset();
            updateGeometry();
        }
        TextBox::changeEvent(event);
    }

    void resizeEvent(QResizeEvent* event) override
    {
        TextBox::resizeEvent(event);
        // The hint follows the width: a layout that placed the box at another one asks again.
        const int before = event->oldSize().width();
        if (before != width() && heightForWidth(before) != heightForWidth(width()))
            updateGeometry();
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
    mutable std::optional<Measure> measure_;
    static constexpr int verticalPadding = 3;

    template <typename Value>
    static const Value* remember(QHash<int, Value>& known, int width, const Value& value)
    {
        // A window being resized asks at many widths.
        constexpr int widthsKept = 8;
        if (known.size() >= widthsKept)
            known.clear();
        return &*known.insert(width, value);
    }

    Measure& measure() const
    {
        if (!measure_) {
            Measure& made = measure_.emplace();
            made.oneLine = TextBox::sizeHint();
            made.least = TextBox::minimumSizeHint();
            made.smaller = smallerType(font());
            made.smallerHeight = QFontMetrics(made.smaller).height();
            made.digits = QFontMetrics(made.smaller).horizontalAdvance(QString(leastDigits_, u'0'));
        }
        return *measure_;
    }

    void forgetText()
    {
        if (measure_) {
            measure_->textWidth.reset();
            measure_->lines.clear();
            measure_->heights.clear();
        }
    }

    QStyleOptionFrame frameOption(const QRect& rect) const
    {
        QStyleOptionFrame option;
        initStyleOption(&option);
        option.rect = rect;
        return option;
    }

    bool wraps(int width) const
    {
        if (!isReadOnly())
            return false;
        Measure& type = measure();
        if (!type.textWidth)
            type.textWidth = fontMetrics().horizontalAdvance(text());
        return *type.textWidth > width;
    }

    bool isCut() const { return shown().lines.join(QString()) != text(); }

    /// At word boundaries where it can, so that a number stays whole.
    const QStringList& wrapped(int width) const
    {
        Measure& type = measure();
        if (const auto known = type.lines.constFind(width); known != type.lines.cend())
            return *known;
        QTextLayout layout(text(), type.smaller);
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
        return *remember(type.lines, width, lines);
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
