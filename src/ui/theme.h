#pragma once

#include <QColor>

class QWidget;

/// The one look of the program. Screens name a Look; colours and sizes are set here and in theme.qss.
namespace tolvenar::ui {

namespace colors {
inline constexpr QColor accent{0x25, 0x63, 0xC9};
inline constexpr QColor accentTint{0xE3, 0xED, 0xFC};
inline constexpr QColor text{0x1F, 0x29, 0x37};
inline constexpr QColor quiet{0x5F, 0x6B, 0x7C};
inline constexpr QColor icon{0x46, 0x54, 0x68};
inline constexpr QColor disabled{0xA3, 0xAC, 0xB9};
inline constexpr QColor border{0xC6, 0xCE, 0xDA};
inline constexpr QColor line{0xDF, 0xE4, 0xEC};
inline constexpr QColor window{0xF6, 0xF8, 0xFB};
inline constexpr QColor canvas{0xEC, 0xF0, 0xF6};
inline constexpr QColor danger{0xC9, 0x3A, 0x3A};
inline constexpr QColor warning{0xD9, 0x86, 0x0B};
} // namespace colors

enum class Look {
    Plain,
    Primary, ///< the button that a screen is there for
    Danger,  ///< a button that destroys something
    Compact, ///< a button as narrow as its caption
    Heading,
    Section,
    Note,
    Accent,    ///< a label that stands out, such as a count
    Figure,    ///< a large number
    Billboard, ///< a number that a whole room should be able to read
    Card,
    Overlay,
    Separator,
    Flash,
    ReadOnly,
    Tile,  ///< one of the few large buttons that a tool opens on
    Ruled, ///< the frame of an office form, whose colour shows between its cells as the rules
    RuledTitle,
    RuledCaption,
    RuledCell,
};

void setLook(QWidget* widget, Look look);

template <typename Widget>
Widget* styled(Widget* widget, Look look)
{
    setLook(widget, look);
    return widget;
}

/// Sets the application's style, palette, fonts and language. Call it once, before the first widget.
void installTheme();

} // namespace tolvenar::ui
