#include "ui/controls.h"

#include "core/text.h"
#include "ui/icons.h"
#include "ui/layouts.h"

#include <QKeyEvent>

namespace tolvenar::ui {
namespace {

template <typename Button>
class EnterButton : public Button {
protected:
    void keyPressEvent(QKeyEvent* event) override
    {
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
    auto* made = captioned<QLabel>({}, name);
    made->setTextFormat(Qt::PlainText);
    made->setText(text.toString());
    return made;
}

ElidedLabel::ElidedLabel(const char* name)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void ElidedLabel::setText(const QString& text)
{
    whole_ = text;
    setToolTip(text.isEmpty() ? text : u"<nobr>%1</nobr>"_s.arg(text.toHtmlEscaped()));
    elide();
}

void ElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    elide();
}

void ElidedLabel::elide()
{
    // Cut between characters, never through one.
    QLabel::setText(fontMetrics().elidedText(whole_, Qt::ElideRight, contentsRect().width()));
}

Caption::Caption(QStringView text, const char* name, int mostCharacters) : mostCharacters_(mostCharacters)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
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

int Caption::mostWidth() const
{
    return fontMetrics().horizontalAdvance(QString(mostCharacters_, u'国'));
}

bool Caption::isLong() const
{
    return fontMetrics().horizontalAdvance(text()) > mostWidth();
}

QSize Caption::sizeHint() const
{
    if (text().isEmpty())
        return QLabel::sizeHint();
    if (!isLong())
        return QLabel::sizeHint();
    const int margins =
        2 * margin() + contentsMargins().left() + contentsMargins().right() + std::max(indent(), 0);
    const int width = mostWidth() + 1 + margins;
    return {width, heightForWidth(width)};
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
    made->setIcon(ui::icon(icon));
    made->setIconSize({18, 18});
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
    frame->setUsesScrollButtons(false);
    for (const auto& [caption, body] : pages)
        frame->addTab(group(body, cardMargin), caption.toString());
    return frame;
}

} // namespace tolvenar::ui
