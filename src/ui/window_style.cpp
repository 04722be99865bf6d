/*
 * Paints the frame and title bar of child windows itself and hands whatever it does not name on to
 * Fusion. subControlRect() holds the geometry of the bar: the painting asks it where the title and
 * the buttons go, and so does Qt's hit testing, so that a click lands on what is seen. The same
 * frame width serves as the metric that Qt asks for and as the inset of the buttons.
 */
#include "ui/window_style.h"

#include "core/text.h"
#include "ui/icons.h"

#include <QDialogButtonBox>
#include <QPainter>
#include <QStyleOption>

namespace tolvenar::ui {
namespace {

constexpr int titleBarHeight = 32;
constexpr int titleButtonWidth = 40;
constexpr int frameWidth = 3;

// Maximise and restore share one place: subControlRect() gives an empty rectangle to whichever
// does not apply, and the drawing loop then passes it over.
constexpr std::pair<QStyle::SubControl, const char*> titleButtons[] = {
    {QStyle::SC_TitleBarCloseButton, "close"},
    {QStyle::SC_TitleBarMaxButton, "maximise"},
    {QStyle::SC_TitleBarNormalButton, "restore"},
};

// Serves both frame and bar, so that they change colour together when the window gains or loses
// State_Active.
QColor frameColor(const QStyleOption* option)
{
    return option->state.testFlag(QStyle::State_Active) ? QColor(0x2F, 0x4B, 0x78) : QColor(0x93, 0xA3, 0xBA);
}

} // namespace

// Fusion is named outright, because a QProxyStyle without a base takes the desktop's native style.
WindowStyle::WindowStyle() : QProxyStyle(u"Fusion"_s) {}

int WindowStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_TitleBarHeight: return titleBarHeight;
    case PM_MdiSubWindowFrameWidth: return frameWidth;
    default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int WindowStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                           QStyleHintReturn* result) const
{
    switch (hint) {
    // Without a mask the window is not clipped to a shape, and its corners stay square.
    case SH_WindowFrame_Mask:
    case SH_DialogButtonBox_ButtonsHaveIcons:
    case SH_EtchDisabledText: return 0;
    case SH_DialogButtonLayout: return QDialogButtonBox::WinLayout;
    default: return QProxyStyle::styleHint(hint, option, widget, result);
    }
}

QIcon WindowStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const
{
    switch (which) {
    case SP_ArrowLeft:
    case SP_ArrowBack: return icon("previous");
    case SP_ArrowRight:
    case SP_ArrowForward: return icon("next");
    case SP_FileDialogToParent: return icon("up");
    case SP_FileDialogNewFolder: return icon("new-folder");
    default: return QProxyStyle::standardIcon(which, option, widget);
    }
}

QRect WindowStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                  const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionTitleBar*>(option);
    if (control != CC_TitleBar || !bar)
        return QProxyStyle::subControlRect(control, option, part, widget);

    // right() is the last pixel inside, hence the + 1. In a bar at 0, 0 that is 400 wide and 32
    // high, the close button starts at 400 - 3 - 40 = 357 and is 32 - 6 = 26 high.
    const QRect close(bar->rect.right() + 1 - frameWidth - titleButtonWidth, bar->rect.top() + frameWidth,
                      titleButtonWidth, bar->rect.height() - 2 * frameWidth);
    const bool resizes = bar->titleBarFlags.testFlag(Qt::WindowMaximizeButtonHint);
    const bool maximised = bar->titleBarState & Qt::WindowMaximized;
    if (part == SC_TitleBarCloseButton)
        return close;
    if (resizes && part == (maximised ? SC_TitleBarNormalButton : SC_TitleBarMaxButton))
        return close.translated(-titleButtonWidth, 0);
    // The title ends where the leftmost button begins: in a bar 400 wide at 317 with two buttons,
    // at 357 with one.
    if (part == SC_TitleBarLabel)
        return bar->rect.adjusted(0, 0, -frameWidth - titleButtonWidth * (resizes ? 2 : 1), 0);
    // Other parts, such as minimise or the system menu, get no room and so cannot be hit.
    return {};
}

void WindowStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const
{
    if (element != PE_FrameWindow) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const QRect window = option->rect;
    // What is left of the region is a line one pixel wide at the left, right and bottom. The top
    // is not inset, so no line is drawn there.
    for (const QRect& edge : QRegion(window) - window.adjusted(1, 0, -1, -1))
        painter->fillRect(edge, frameColor(option));
}

void WindowStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     QPainter* painter, const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionTitleBar*>(option);
    if (control != CC_TitleBar || !bar) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // Pen and font change below, and the painter is the caller's.
    painter->save();
    painter->fillRect(bar->rect, frameColor(bar));
    painter->setPen(Qt::white);
    painter->setFont(QFont());
    painter->drawText(subControlRect(control, bar, SC_TitleBarLabel, widget).adjusted(16, 0, 0, 0),
                      Qt::AlignVCenter, bar->text);
    for (const auto& [part, name] : titleButtons) {
        const QRect place = subControlRect(control, bar, part, widget);
        if (place.isEmpty())
            continue;
        if (bar->activeSubControls.testFlag(part) && bar->state.testAnyFlags(State_MouseOver | State_Sunken))
            painter->fillRect(place,
                              part == SC_TitleBarCloseButton ? colors::danger : frameColor(bar).lighter(130));
        icon(name, Qt::white).paint(painter, alignedRect(Qt::LeftToRight, Qt::AlignCenter, {16, 16}, place));
    }
    painter->restore();
}

} // namespace tolvenar::ui
