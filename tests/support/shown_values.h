#pragma once

#include <QString>

class QWidget;

namespace tolvenar::ui {
class TextBox;
}

namespace tolvenar::test {

/// Empty when the box shows its value whole: every line fits the box's real room, in type no smaller than
/// nine tenths of the body text, and the lines together are the value. Otherwise what is wrong.
QString faultInShownValue(const ui::TextBox* box);

/// Whatever a clerk could not read whole inside `window`: a scroll bar that moves it sideways, a value
/// box, a number or a date cut short, a button that is not wholly in view. One line each.
QStringList cutsIn(QWidget* window);

} // namespace tolvenar::test
