#pragma once

#include <QSize>

class QWidget;

/// The style sheet lies on each window and not on the application. There, Qt would style every widget again
/// for each parent that it gets while a screen is being built, and a screen would open three times as slowly.
namespace tolvenar::ui {

/// For a window without a parent. All that is put into it, dialogs included, takes its look from there.
void applyStyleSheet(QWidget* window);

/// The size hint that a control which is not in a window yet will have there. It parses the sheet anew,
/// so ask once for controls that are alike.
QSize styledSizeHint(QWidget* control);

} // namespace tolvenar::ui
