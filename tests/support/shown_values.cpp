/*
 * Finds text that is cut off on the screen. `cutsIn` walks the scroll bars, line edits, labels and
 * buttons of a window and gathers one entry for each fault, headed by `pathOf`. The `faultIn…`
 * functions measure a single item and return an empty string when it fits; `faultInHeading` is not
 * part of that walk and is asked for one section at a time. All of them measure the present
 * geometry, so the window must be shown and laid out first.
 */
#include "support/shown_values.h"

#include "ui/boxes.h"
#include "ui/controls.h"
#include "ui/list_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOption>
#include <QTextDocument>
#include <QTextLayout>
#include <QTreeView>

#include <cmath>

namespace tolvenar::test {
namespace {

// Widgets without a name are skipped: a box "name" in an unnamed frame in "owner" gives
// "owner/name". Null gives an empty path.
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
    // "12.50" matches; "12 kg" and a run of 19 digits do not.
    static const QRegularExpression figure(u"^[0-9.X-]{1,18}$"_s);
    return figure.match(text).hasMatch();
}

int roomOf(const QLineEdit* box)
{
    QStyleOptionFrame frame;
    frame.initFrom(box);
    frame.rect = box->rect();
    // `initFrom` knows nothing of the box's frame, and without this the style would not take it
    // off the room.
    frame.lineWidth = box->hasFrame() ? 1 : 0;
    // The box keeps two pixels clear at either side of its text.
    return box->style()->subElementRect(QStyle::SE_LineEditContents, &frame, box).width() - 4;
}

bool scrollsUpAndDown(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (const auto* area = qobject_cast<const QScrollArea*>(widget);
            area && area->verticalScrollBar()->isVisible())
            return true;
    }
    return false;
}

/// The lines of a plain label as QLabel sets them: at word boundaries when it wraps, else at line ends.
QStringList linesSetBy(const QLabel* label, int width, int* widest)
{
    QString text = label->text();
    // `QTextLayout` breaks at a line separator but not at "\n". One character replaces one, so
    // positions stay the same.
    text.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(text, label->font());
    QTextOption option;
    // Word wrap never breaks within a word, so a word wider than the label shows up in `widest`.
    option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    QStringList lines;
    *widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Without wrapping, the line gets more width than any caption needs, so that its natural
        // width can be compared with the room.
        line.setLineWidth(label->wordWrap() ? width : 1e6);
        lines.append(text.sliced(line.textStart(), line.textLength()));
        *widest = std::max(*widest, int(std::ceil(line.naturalTextWidth())));
    }
    layout.endLayout();
    return lines;
}

QString withoutBlanks(QString text)
{
    text.remove(QRegularExpression(u"\\s"_s));
    return text;
}

} // namespace

QString faultInLabel(const QLabel* label)
{
    // Rich text is passed over, since its markup cannot be measured as plain lines.
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (label->text().isEmpty() || rich)
        return {};
    const QRect room =
        label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    const QFontMetrics metrics = label->fontMetrics();
    int widest = 0;
    QStringList lines;
    // A `Caption` breaks its own lines, so those are taken and first checked for lost text. Blanks
    // do not count there, as a line break may swallow them.
    if (const auto* caption = dynamic_cast<const ui::Caption*>(label)) {
        lines = caption->lines();
        for (const QString& line : lines)
            widest = std::max(widest, metrics.horizontalAdvance(line));
        if (withoutBlanks(lines.join(QString())) != withoutBlanks(label->text()))
            return u"shows only \"%1\""_s.arg(lines.join(u'/'));
    } else {
        lines = linesSetBy(label, room.width(), &widest);
    }
    if (widest > room.width())
        return u"needs %1 px across for \"%2\" and has %3"_s.arg(widest).arg(label->text()).arg(room.width());
    // One pixel is forgiven: two lines of 17 px pass in a room 33 high and fail in 32.
    if (const int height = int(lines.size()) * metrics.height(); height > room.height() + 1)
        return u"needs %1 px high for %2 lines and has %3"_s.arg(height).arg(lines.size()).arg(room.height());
    return {};
}

QString faultInHeading(const QHeaderView* header, int section)
{
    const QString text = header->model()->headerData(section, header->orientation()).toString();
    if (text.isEmpty() || header->isSectionHidden(section) || header->sectionSize(section) == 0)
        return {};
    QStyleOptionHeader option;
    option.initFrom(header);
    option.rect = {0, 0, header->sectionSize(section), header->height()};
    const QRect room = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
    const QVariant alignment =
        header->model()->headerData(section, header->orientation(), Qt::TextAlignmentRole);
    // Only the wrapping flags matter for the size; the model's alignment goes before the header's
    // default.
    const int flags = (alignment.isValid() ? alignment.toInt() : int(header->defaultAlignment())) &
                      (Qt::TextWordWrap | Qt::TextWrapAnywhere);
    // The height is practically unlimited, so the text takes what it needs. In a room 60 px wide,
    // a text of 90 fails by its width unless it may wrap; then its height decides.
    const QRect needed = header->fontMetrics().boundingRect(QRect(0, 0, room.width(), 1 << 20), flags, text);
    if (needed.width() > room.width() || needed.height() > room.height())
        return u"heading %1 needs %2×%3 px and has %4×%5"_s.arg(text)
            .arg(needed.width())
            .arg(needed.height())
            .arg(room.width())
            .arg(room.height());
    return {};
}

QString faultInShownValue(const ui::TextBox* box)
{
    const ui::ShownText shown = ui::shownText(box);
    const QFontMetrics metrics(shown.font);
    const int body = QFontInfo(QApplication::font()).pixelSize();
    // Type may shrink to nine tenths of the application's font: with 15 px there, 14 passes (140
    // against 135) and 13 does not.
    if (QFontInfo(shown.font).pixelSize() * 10 < body * 9)
        return u"type of %1 px"_s.arg(QFontInfo(shown.font).pixelSize());
    // Compared exactly, blanks included, so an elided or dropped character counts as a fault.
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
        // A scroll area puts its bar into a container of its own, so the area is two parents up.
        // For a bar placed elsewhere this may be null, which the cast and `pathOf` accept.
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
        // A read-only `TextBox` must show its whole text. In other boxes the caret can reach the
        // rest, so only figures are held to fit.
        if (const auto* value = qobject_cast<const ui::TextBox*>(box); value && value->isReadOnly()) {
            if (const QString fault = faultInShownValue(value); !fault.isEmpty())
                cuts.append(u"%1: %2"_s.arg(pathOf(box), fault));
        } else if (isFigure(box->text()) && box->fontMetrics().horizontalAdvance(box->text()) > roomOf(box)) {
            cuts.append(u"%1 cuts %2"_s.arg(pathOf(box), box->text()));
        }
    }
    for (const auto* label : window->findChildren<QLabel*>()) {
        if (!label->isVisible())
            continue;
        if (const QString fault = faultInLabel(label); !fault.isEmpty())
            cuts.append(u"%1: %2"_s.arg(pathOf(label), fault));
    }
    for (const auto* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->text().isEmpty())
            continue;
        const QRect shown = button->visibleRegion().boundingRect();
        // Up or down in a form that scrolls so: the clerk scrolls there as to any box.
        const bool wholeAcross =
            shown.isEmpty() || (shown.left() == 0 && shown.right() == button->rect().right());
        // In a form with a visible vertical scroll bar, a button of 80×24 that shows 80×12, or
        // nothing, is accepted; one that shows 40×24 is reported anywhere.
        if (shown != button->rect() && !(wholeAcross && scrollsUpAndDown(button)))
            cuts.append(u"%1 is partly hidden"_s.arg(pathOf(button)));
    }
    return cuts;
}

} // namespace tolvenar::test
