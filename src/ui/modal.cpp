#include "ui/modal.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

namespace tolvenar::ui {

int runModal(QDialog& dialog)
{
    const QPointer<QWidget> window = QApplication::activeWindow();
    const QPointer<QWidget> control = QApplication::focusWidget();
    const int result = dialog.exec();
    // A program that was not in front when the dialog came does not push itself there now.
    if (!window || !window->isVisible() || window == &dialog)
        return result;
    window->activateWindow();
    if (control && control->window() == window && control->isVisible() && control->isEnabled())
        control->setFocus(Qt::ActiveWindowFocusReason);
    return result;
}

} // namespace tolvenar::ui
