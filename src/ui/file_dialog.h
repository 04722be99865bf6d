#pragma once

#include <QFileDialog>

namespace tolvenar::ui {

/// Qt's own file dialog, in the program's look and language.
class FileDialog : public QFileDialog {
public:
    FileDialog(QWidget* window, const QString& title, FileMode mode);

    /// A line above the folders that says what is wanted.
    void setPrompt(const QString& prompt);
    /// Runs the dialog and returns the path chosen; empty when cancelled.
    QString choose();
};

} // namespace tolvenar::ui
