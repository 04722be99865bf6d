#include "ui/theme.h"

#include "core/text.h"
#include "ui/window_style.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>

namespace tolvenar::ui {
namespace {

const char* nameOf(Look look)
{
    switch (look) {
    case Look::Plain: break;
    case Look::Primary: return "primary";
    case Look::Danger: return "danger";
    case Look::Compact: return "compact";
    case Look::Heading: return "heading";
    case Look::Section: return "section";
    case Look::Note: return "note";
    case Look::Accent: return "accent";
    case Look::Figure: return "figure";
    case Look::Billboard: return "billboard";
    case Look::Card: return "card";
    case Look::Overlay: return "overlay";
    case Look::Separator: return "separator";
    case Look::Flash: return "flash";
    case Look::ReadOnly: return "readOnly";
    case Look::Tile: return "tile";
    case Look::Ruled: return "ruled";
    case Look::RuledTitle: return "ruledTitle";
    case Look::RuledCaption: return "ruledCaption";
    case Look::RuledCell: return "ruledCell";
    }
    return "";
}

QPalette lightPalette()
{
    QPalette palette(Qt::white, colors::window);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, colors::window);
    palette.setColor(QPalette::Highlight, colors::accent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, colors::disabled);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, colors::text);
        palette.setColor(QPalette::Disabled, role, colors::disabled);
    }
    return palette;
}

} // namespace

void setLook(QWidget* widget, Look look)
{
    widget->setProperty("look", QString::fromLatin1(nameOf(look)));
    if (widget->testAttribute(Qt::WA_WState_Polished)) {
        widget->style()->polish(widget);
        widget->update();
    }
}

void installTheme()
{
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QLocale::setDefault(chinese);
    auto* translator = new QTranslator(qApp);
    if (translator->load(chinese, u"qtbase"_s, u"_"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);

    QFont font;
#ifdef Q_OS_WIN
    font.setFamily(u"Microsoft YaHei UI"_s);
#else
    font.setFamily(u"WenQuanYi Micro Hei"_s);
#endif
    font.setPixelSize(14);
    // Glyphs on whole pixels are drawn once and reused. On a scaled display they would be spaced unevenly.
    if (qApp->devicePixelRatio() == 1)
        font.setHintingPreference(QFont::PreferFullHinting);

    QApplication::setStyle(new WindowStyle);
    QApplication::setFont(font);
    QApplication::setPalette(lightPalette());
}

} // namespace tolvenar::ui
