#pragma once

#include "ui/spinner.h"
#include "ui/theme.h"

#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

/// Qt's own controls as our screens use them. `name` becomes the object name.
namespace tolvenar::ui {

class Item;

/// Plain text: a label never takes a value for markup.
QLabel* label(QStringView text = {}, const char* name = "");
/// A value that may be longer than its room: it ends in "…" there, and the tip has it whole. Its text is
/// what it was given.
class ElidedLabel : public QLabel {
public:
    explicit ElidedLabel(const char* name);

    QString text() const { return whole_; }
    void setText(const QString& text);

    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void elide();

    QString whole_;
};

/// The caption of an item's box: its name and "：". A name wider than `mostCharacters` Chinese characters
/// goes on over further lines, so that the names a clerk gives never widen a form, and each is read whole:
/// a run of Latin letters breaks wherever it must, as Chinese text does. Each text is measured once for
/// each font and width.
class Caption : public QLabel {
public:
    explicit Caption(QStringView text = {}, const char* name = "", int mostCharacters = 8);
    /// A caption over its box, which wraps at the box's width.
    static QLabel* above(QStringView text = {}, const char* name = "");

    /// The lines that it shows, at its present width.
    QStringList lines() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    /// Only a name that wraps: a form of short names is laid out as quickly as ever.
    bool hasHeightForWidth() const override { return isLong(); }
    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Breaks {
        QStringList lines;
        int height = 0;
    };

    /// What the present text and font take, found again only when either has changed.
    void measure() const;
    int mostWidth() const;
    bool isLong() const;
    int sideMargins() const;
    /// The lines at a width of the contents.
    const Breaks& breaksAt(int width) const;

    int mostCharacters_;
    mutable QString measured_;
    mutable bool fontChanged_ = true;
    mutable int textWidth_ = 0;
    mutable int mostWidth_ = 0;
    mutable QHash<int, Breaks> breaks_;
};

/// The title line of a screen.
QLabel* heading(QStringView text);
/// The title of a part of a screen.
QLabel* section(QStringView text, const char* name = "");
/// An explanation in quieter type, wrapped to the room it gets.
QLabel* note(QStringView text = {}, const char* name = "");
/// The program's icon.
QLabel* emblem(int size);
QFrame* separator(Qt::Orientation orientation = Qt::Horizontal);

/// Enter presses it while it has the focus.
QPushButton* pushButton(QStringView text, const char* name);
QToolButton* iconButton(const char* icon, QStringView toolTip, const char* name);
QCheckBox* checkBox(QStringView text, const char* name);
QRadioButton* radioButton(QStringView text, const char* name);
Spinner* spinner(const char* name, int minimum, int maximum, int value);

/// A frame of pages; the theme shows the current tab in bold.
QTabWidget* pages(const char* name, std::initializer_list<std::pair<QStringView, Item>> pages);

template <typename Widget>
Widget* withToolTip(Widget* widget, QStringView toolTip)
{
    widget->setToolTip(toolTip.toString());
    return widget;
}

} // namespace tolvenar::ui
