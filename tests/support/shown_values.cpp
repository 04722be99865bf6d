#include "support/shown_values.h"

#include "ui/boxes.h"
#include "ui/list_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOption>
#include <QTreeView>

namespace tolvenar::test {
namespace {

QString pathOf(const QWidget* widget)
{
    QStringList names;
    for (; widget; widget = widget->parentWidget()) {
        if (!widget->objectName().isEmpty())
            names.prepend(widget->objectName());
    }
    return names.join(u'/');
}

/// A number, a date or an ID number, which a box must never show in part.
bool isFigure(const QString& text)
{
    static const QRegularExpression figure(u"^[0-9.X-]{1,18}$"_s);
    return figure.match(text).hasMatch();
}

int roomOf(const QLineEdit* box)
{
    QStyleOptionFrame frame;
    frame.initFrom(box);
    frame.rect = box->rect();
    frame.lineWidth = box->hasFrame() ? 1 : 0;
    // The box keeps two pixels clear at either side of its text.
    return box->style()->subElementRect(QStyle::SE_LineEditContents, &frame, box).width() - 4;
}

} // namespace

QString faultInShownValue(const ui::TextBox* box)
{
    const ui::ShownText shown = ui::shownText(box);
    const QFontMetrics metrics(shown.font);
    const int body = QFontInfo(QApplication::font()).pixelSize();
    if (QFontInfo(shown.font).pixelSize() * 10 < body * 9)
        return u"type of %1 px"_s.arg(QFontInfo(shown.font).pixelSize());
    if (shown.lines.join(QString()) != box->text())
        return u"shows only \"%1\""_s.arg(shown.lines.join(u'/'));
    if (!box->rect().contains(shown.room) || int(shown.lines.size()) * metrics.height() > box->height())
        return u"%1 lines in a box %2 high"_s.arg(shown.lines.size()).arg(box->height());
    for (const QString& line : shown.lines) {
        if (metrics.horizontalAdvance(line) > shown.room.width())
            return u"\"%1\" is wider than the box"_s.arg(line);
    }
    return {};
}

QStringList cutsIn(QWidget* window)
{
    QStringList cuts;
    for (const auto* bar : window->findChildren<QScrollBar*>()) {
        const QWidget* area = bar->parentWidget() ? bar->parentWidget()->parentWidget() : nullptr;
        const auto* list = qobject_cast<const ui::ListView*>(area);
        // A list of many columns is there to be scrolled through them.
        if (bar->isVisible() && bar->orientation() == Qt::Horizontal &&
            !(list && list->scrollsAmongColumns()))
            cuts.append(u"%1 scrolls sideways"_s.arg(pathOf(area)));
    }
    for (const auto* box : window->findChildren<QLineEdit*>()) {
        if (!box->isVisible() || box->text().isEmpty() || box->echoMode() != QLineEdit::Normal)
            continue;
        if (const auto* value = qobject_cast<const ui::TextBox*>(box); value && value->isReadOnly()) {
            if (const QString fault = faultInShownValue(value); !fault.isEmpty())
                cuts.append(u"%1: %2"_s.arg(pathOf(box), fault));
        } else if (isFigure(box->text()) && box->fontMetrics().horizontalAdvance(box->text()) > roomOf(box)) {
            cuts.append(u"%1 cuts %2"_s.arg(pathOf(box), box->text()));
        }
    }
    for (const auto* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && !button->text().isEmpty() &&
            button->visibleRegion().boundingRect() != button->rect())
            cuts.append(u"%1 is partly hidden"_s.arg(pathOf(button)));
    }
    return cuts;
}

} // namespace tolvenar::test
