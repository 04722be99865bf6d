/*
 * Declares the desk that answers through dialogs, and the little it keeps between calls: a window,
 * a passing text and a folder.
 */
#pragma once

#include "ui/desk.h"

#include <QDir>
#include <QLabel>
#include <QPointer>

namespace tolvenar::ui {

class FileDialog;

/// The real desk: modal dialogs over the main window.
class DialogDesk : public Desk {
public:
    ~DialogDesk() override;

    /// Until it has a window, the desk's dialogs stand alone.
    void setWindow(QWidget* window) { window_ = window; }

    bool ask(Title title, const QString& question, Answer byDefault) override;
    void tell(const Notice& notice) override;
    void flash(const QString& text, std::chrono::milliseconds duration) override;
    std::optional<QString> askText(const QString& title, const QString& prompt,
                                   const QString& proposal) override;
    QString chooseFolder(const QString& title, const QString& prompt) override;
    QString chooseFile(const FileRequest& request) override;
    void print(const print::Document& document, Preview preview) override;
    void copyToClipboard(const QString& text) override;
    bool openLink(const QUrl& link) override;
    void quit(int exitCode) override;

private:
    QString choose(FileDialog& dialog);

    // Turns null when the window is destroyed, so later dialogs get no dangling parent.
    QPointer<QWidget> window_;
    // The text now showing, if any; null again once its timer has deleted it.
    QPointer<QLabel> flash_;
    // Where the next folder or file dialog opens; changed only by a completed choice.
    QString lastFolder_ = QDir::homePath();
};

} // namespace tolvenar::ui
