#pragma once

class QLineEdit;
class QMenu;
class QPlainTextEdit;

namespace tolvenar::ui {

/// The edit shortcut menu for a box. It deletes itself when it closes.
QMenu* bjykjcd(QLineEdit* box);
QMenu* bjykjcd(QPlainTextEdit* box);

} // namespace tolvenar::ui
