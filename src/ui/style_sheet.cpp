#include "ui/style_sheet.h"

#include "core/file_system.h"
#include "ui/theme.h"

#include <QWidget>

namespace tolvenar::ui {

void applyStyleSheet(QWidget* window)
{
    // Longer names come before those that they begin with.
    const std::pair<QString, QColor> variables[] = {
        {u"@accentTint"_s, colors::accentTint},
        {u"@accent"_s, colors::accent},
        {u"@text"_s, colors::text},
        {u"@quiet"_s, colors::quiet},
        {u"@disabled"_s, colors::disabled},
        {u"@border"_s, colors::border},
        {u"@line"_s, colors::line},
        {u"@window"_s, colors::window},
        {u"@canvas"_s, colors::canvas},
        {u"@danger"_s, colors::danger},
    };
    QString sheet = QString::fromStdString(readFile(u":/ui/theme.qss"_s));
    for (const auto& [name, color] : variables)
        sheet.replace(name, color.name());
    window->setStyleSheet(sheet);
}

QSize styledSizeHint(QWidget* control)
{
    applyStyleSheet(control);
    control->ensurePolished();
    const QSize hint = control->sizeHint();
    control->setStyleSheet({});
    return hint;
}

} // namespace tolvenar::ui
