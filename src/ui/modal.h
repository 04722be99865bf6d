#pragma once

class QDialog;

namespace tolvenar::ui {

/// Runs a dialog of the desk to its end, and then gives the keyboard back: to the window that had it,
/// and in there to the control that had it. Without this, a window system that has no manager leaves the
/// keys with nobody once the dialog has gone.
int runModal(QDialog& dialog);

} // namespace tolvenar::ui
