#pragma once

#include "ui/panel.h"

class QMenu;
class QMenuBar;

/// An entry that opens a screen has that screen's name as its object name.
namespace tolvenar::app {

/// The main menu bar.
QMenuBar* ygxskzcd(const ui::Context& context);

/// The shortcut menu of the main window's background. It deletes itself when it closes.
QMenu* qirnkjcz(const ui::Context& context, QWidget* parent);

} // namespace tolvenar::app
