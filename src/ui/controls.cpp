/*
 * Makes the labels, buttons and tab frames of the screens, and breaks and paints captions by hand.
 * The plain controls come from small functions that create a widget, name it and return it without
 * a parent, so the caller or a layout must take it over. ElidedLabel keeps its whole text and cuts
 * it anew whenever the text or the size changes. In Caption, the size hint, the height and the
 * painting all draw on breaksAt(), which first lets measure() drop what an older text or font left
 * behind, so that the room asked for matches the lines drawn.
 */
#include "ui/controls.h"

#include "core/text.h"
#include "ui/icons.h"
#include "ui/layouts.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

namespace tolvenar::ui {
namespace {

template <typename Button>
class EnterButton : public Button {
protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // An auto-repeated Enter is swallowed: it neither clicks nor reaches the base class, so a
        // key held down presses the button once.
        if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
            Button::keyPressEvent(event);
        else if (!event->isAutoRepeat())
            this->click();
    }
};

template <typename Widget>
Widget* captioned(QStringView text, const char* name)
{
    auto* widget = new Widget;
    widget->setText(text.toString());
    widget->setObjectName(name);
    return widget;
}

} // namespace

QLabel* label(QStringView text, const char* name)
{
    // The text goes in only after the format is set, so that "<b>" shows as three characters and
    // is never read as markup.
    auto* made = captioned<QLabel>({}, name);
    made->setTextFormat(Qt::PlainText);
    made->setText(text.toString());
    return made;
}

ElidedLabel::ElidedLabel(const char* name)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    // The layout alone decides the width. Otherwise each cut text would change the size hint, and
    // with it the width that the text is cut to.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

// Hides QLabel::setText(), which is not virtual: a call through a QLabel pointer would bypass
// whole_ and the tip.
void ElidedLabel::setText(const QString& text)
{
    whole_ = text;
    // The tip is rich text, to keep it on one line, and so the value is escaped.
    setToolTip(text.isEmpty() ? text : u"<nobr>%1</nobr>"_s.arg(text.toHtmlEscaped()));
    elide();
}

void ElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    elide();
}

// Starts from whole_, not from the text shown, so that a label that widens regains what was cut.
void ElidedLabel::elide()
{
    // Cut between characters, never through one.
    QLabel::setText(fontMetrics().elidedText(whole_, Qt::ElideRight, contentsRect().width()));
}

Caption::Caption(QStringView text, const char* name, int mostCharacters) : mostCharacters_(mostCharacters)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QLabel::setText(text.toString());
}

QLabel* Caption::above(QStringView text, const char* name)
{
    constexpr int mostCharacters = 15;
    QLabel* made = new Caption(text, name, mostCharacters);
    made->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return made;
}

// Must run before the cached widths or breaks are read. fontChanged_ starts as true, so that the
// first call measures even an empty text, which equals the empty measured_.
void Caption::measure() const
{
    // QLabel::setText() is no virtual function, so a new text is found here.
    if (!fontChanged_ && measured_ == text())
        return;
    measured_ = text();
    fontChanged_ = false;
    const QFontMetrics metrics = fontMetrics();
    textWidth_ = metrics.horizontalAdvance(measured_);
    mostWidth_ = metrics.horizontalAdvance(QString(mostCharacters_, u'国'));
    breaks_.clear();
}

int Caption::mostWidth() const
{
    measure();
    return mostWidth_;
}

bool Caption::isLong() const
{
    measure();
    return textWidth_ > mostWidth_;
}

int Caption::sideMargins() const
{
    return 2 * margin() + contentsMargins().left() + contentsMargins().right();
}

// The reference points into breaks_ and holds only until the next call, which may insert or clear;
// take what is needed from it at once.
const Caption::Breaks& Caption::breaksAt(int width) const
{
    measure();
    const auto known = breaks_.constFind(width);
    if (known != breaks_.cend())
        return *known;

    Breaks breaks;
    QTextLayout layout(measured_, font());
    QTextOption option;
    // A word longer than the line goes on over the next, as Chinese text does.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The extent of a line is known only once its width is set. A caption not yet laid out may
        // ask with a width of zero or less, which counts as 1.
        line.setLineWidth(std::max(width, 1));
        breaks.lines.append(measured_.sliced(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    // The colon stays with the end of the name.
    if (breaks.lines.size() > 1 && breaks.lines.back().size() == 1) {
        // "单位名称" and "：" become "单位名" and "称：". Any single character left on the last line is
        // joined so, and the number of lines, hence the height, stays.
        QString& before = breaks.lines[breaks.lines.size() - 2];
        breaks.lines.back().prepend(before.back());
        before.chop(1);
    }
    breaks.height = int(breaks.lines.size()) * fontMetrics().height();
    // A window being resized asks at many widths.
    constexpr int widthsKept = 8;
    // A ninth width empties the store. This comes before the insert, so that the entry returned
    // survives.
    if (breaks_.size() >= widthsKept)
        breaks_.clear();
    return *breaks_.insert(width, breaks);
}

QStringList Caption::lines() const
{
    // contentsRect() already lacks the contents margins, so only margin() comes off here;
    // heightForWidth() takes both off the outer width and arrives at the same breaks.
    return text().isEmpty() ? QStringList() : breaksAt(contentsRect().width() - 2 * margin()).lines;
}

int Caption::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    return breaksAt(width - sideMargins()).height + margins.top() + margins.bottom() + 2 * margin();
}

QSize Caption::sizeHint() const
{
    if (text().isEmpty())
        return QLabel::sizeHint();
    // A pixel over the rounded advance, so that the layout never breaks a line that fits.
    const int width = (isLong() ? mostWidth_ : textWidth_) + 1 + sideMargins();
    // With a limit of 128, a text 200 wide asks for 129 and the height of its lines there; one 40
    // wide asks for 41. Margins come on top.
    return {width, heightForWidth(width)};
}

void Caption::changeEvent(QEvent* event)
{
    // Set before the base class hears of the change, so that a size asked for meanwhile is
    // measured with the new font.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fontChanged_ = true;
    QLabel::changeEvent(event);
}

void Caption::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    drawFrame(&painter);
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QStringList shown = lines();
    // The same line height as in breaksAt(), or the text would not fit the height asked for.
    const int pitch = fontMetrics().height();
    const int height = pitch * int(shown.size());
    int top = room.top();
    if (alignment() & Qt::AlignVCenter)
        top += (room.height() - height) / 2;
    else if (alignment() & Qt::AlignBottom)
        top += room.height() - height;
    const Qt::Alignment across = alignment() & Qt::AlignHorizontal_Mask;
    for (const QString& line : shown) {
        style()->drawItemText(&painter, QRect(room.left(), top, room.width(), pitch),
                              int(across | Qt::AlignVCenter), palette(), isEnabled(), line, foregroundRole());
        top += pitch;
    }
}

QLabel* heading(QStringView text)
{
    return styled(label(text, "heading"), Look::Heading);
}

QLabel* section(QStringView text, const char* name)
{
    return styled(label(text, name), Look::Section);
}

QLabel* note(QStringView text, const char* name)
{
    QLabel* made = styled(label(text, name), Look::Note);
    made->setWordWrap(true);
    return made;
}

QLabel* emblem(int size)
{
    QLabel* made = label();
    // At a pixel ratio of 2, a size of 48 gives 96 device pixels, still shown 48 wide. The ratio
    // is read once, here.
    made->setPixmap(icon("tolvenar").pixmap(QSize(size, size), made->devicePixelRatio()));
    return made;
}

QFrame* separator(Qt::Orientation orientation)
{
    auto* line = styled(new QFrame, Look::Separator);
    if (orientation == Qt::Horizontal)
        line->setFixedHeight(1);
    else
        line->setFixedWidth(1);
    return line;
}

QPushButton* pushButton(QStringView text, const char* name)
{
    return captioned<EnterButton<QPushButton>>(text, name);
}

QToolButton* iconButton(const char* icon, QStringView toolTip, const char* name)
{
    auto* made = withToolTip(captioned<EnterButton<QToolButton>>({}, name), toolTip);
    // The parameter hides the function of the same name, hence the qualifier.
    made->setIcon(ui::icon(icon));
    made->setIconSize({18, 18});
    // The button has no text, so a screen reader gets the tip as its name.
    made->setAccessibleName(made->toolTip());
    return made;
}

QCheckBox* checkBox(QStringView text, const char* name)
{
    return captioned<QCheckBox>(text, name);
}

QRadioButton* radioButton(QStringView text, const char* name)
{
    return captioned<QRadioButton>(text, name);
}

Spinner* spinner(const char* name, int minimum, int maximum, int value)
{
    return new Spinner(name, minimum, maximum, value);
}

QTabWidget* pages(const char* name, std::initializer_list<std::pair<QStringView, Item>> pages)
{
    auto* frame = new QTabWidget;
    frame->setObjectName(name);
    // Without scroll arrows, no tab is hidden behind them.
    frame->setUsesScrollButtons(false);
    for (const auto& [caption, body] : pages)
        frame->addTab(group(body, cardMargin), caption.toString());
    return frame;
}

} // namespace tolvenar::ui
