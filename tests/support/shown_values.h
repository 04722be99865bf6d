#pragma once

#include <QString>

class QHeaderView;
class QLabel;
class QWidget;

namespace tolvenar::ui {
class TextBox;
}

namespace tolvenar::test {

/// Empty when the box shows its value whole: every line fits the box's real room, in type no smaller than
/// nine tenths of the body text, and the lines together are the value. Otherwise what is wrong.
QString faultInShownValue(const ui::TextBox* box);

/// Empty when a label has the room for its lines: each as wide as it is set and all of them together; and a
/// caption's lines together are its text. Otherwise what is wrong.
QString faultInLabel(const QLabel* label);

/// Empty when a horizontal heading shows its text whole in its section, on as many lines as it may wrap to.
/// Otherwise what it needs and has.
QString faultInHeading(const QHeaderView* header, int section);

/// Whatever a clerk could not read whole inside `window`: a scroll bar that moves it sideways, a value
/// box, a number or a date cut short, a label short of room for its text, a button that is not wholly in
/// view. One line each.
QStringList cutsIn(QWidget* window);

} // namespace tolvenar::test
