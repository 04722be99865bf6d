#include "ui/dialog_desk.h"

#include "ui/controls.h"
#include "ui/icons.h"
#include "ui/layouts.h"
#include "ui/print_dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

namespace tolvenar::ui {
namespace {

int showMessage(QWidget* window, Title title, const QString& text, const QIcon& icon,
                QMessageBox::StandardButtons buttons)
{
    QMessageBox box(QMessageBox::NoIcon, titleText(title), text, buttons, window);
    // Messages quote what the clerk typed, which must never be taken for markup.
    box.setTextFormat(Qt::PlainText);
    box.setIconPixmap(icon.pixmap(QSize(36, 36), box.devicePixelRatio()));
    box.setDefaultButton(buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);
    styled(box.defaultButton(), Look::Primary);
    return box.exec();
}

} // namespace

DialogDesk::~DialogDesk()
{
    delete flash_;
}

bool DialogDesk::confirm(Title title, const QString& question)
{
    return showMessage(window_, title, question, icon("question", colors::accent),
                       QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void DialogDesk::tell(const Notice& notice)
{
    const QIcon picture = notice.icon == Icon::Stop          ? icon("stop", colors::danger)
                          : notice.icon == Icon::Exclamation ? icon("exclamation", colors::warning)
                                                             : icon("information", colors::accent);
    showMessage(window_, notice.title, notice.text, picture, QMessageBox::Ok);
}

void DialogDesk::flash(const QString& text, std::chrono::milliseconds duration)
{
    delete flash_;
    flash_ = styled(label(text), Look::Flash);
    if (window_) {
        flash_->setParent(window_);
        flash_->adjustSize();
        flash_->move((window_->width() - flash_->width()) / 2, window_->height() / 8);
        flash_->show();
        flash_->repaint();
    } else {
        // A window of its own is painted only once the window system has answered. Before the main
        // window exists there is nothing that these events could disturb.
        flash_->setWindowFlags(Qt::SplashScreen);
        flash_->show();
        for (QDeadlineTimer patience(100); !flash_->windowHandle()->isExposed() && !patience.hasExpired();)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    QTimer::singleShot(duration, flash_, &QObject::deleteLater);
}

std::optional<QString> DialogDesk::askText(const QString& title, const QString& prompt,
                                           const QString& proposal)
{
    bool accepted = false;
    const QString text =
        QInputDialog::getText(window_, title, prompt, QLineEdit::Normal, proposal, &accepted);
    return accepted ? std::optional(text) : std::nullopt;
}

QString DialogDesk::chooseFolder(const QString& title, const QString& prompt)
{
    QFileDialog dialog(window_, title);
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ShowDirsOnly);
    dialog.setFileMode(QFileDialog::Directory);
    QLabel* promptLabel = styled(label(prompt), Look::Section);
    promptLabel->setContentsMargins(12, 12, 12, 0);
    dialog.layout()->setMenuBar(promptLabel);
    return choose(dialog);
}

QString DialogDesk::chooseFile(const FileRequest& request)
{
    QFileDialog dialog(window_, request.title);
    dialog.setOptions(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    dialog.setNameFilter(request.filter);
    if (!request.nameLabel.isEmpty())
        dialog.setLabelText(QFileDialog::FileName, request.nameLabel);
    if (!request.acceptLabel.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, request.acceptLabel);
    return choose(dialog);
}

QString DialogDesk::choose(QFileDialog& dialog)
{
    dialog.setDirectory(lastFolder_.isEmpty() ? QDir::homePath() : lastFolder_);
    dialog.resize(760, 480);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    lastFolder_ = dialog.directory().absolutePath();
    return QDir::cleanPath(dialog.selectedFiles().value(0));
}

void DialogDesk::print(const print::Document& document, Preview preview)
{
    if (preview == Preview::Shown)
        previewPrint(document, *this, window_);
    else
        choosePrinterAndPrint(document, *this, window_);
}

void DialogDesk::copyToClipboard(const QString& text)
{
    QApplication::clipboard()->setText(text);
}

bool DialogDesk::openLink(const QUrl& link)
{
    return QDesktopServices::openUrl(link);
}

void DialogDesk::quit(int exitCode)
{
    // Queued, because exit() does nothing before the event loop has started.
    QTimer::singleShot(0, qApp, [exitCode] { QCoreApplication::exit(exitCode); });
}

} // namespace tolvenar::ui
