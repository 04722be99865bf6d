/*
 * Puts the desk's questions, notices and choices on the screen as Qt dialogs over window_. Yes/no
 * questions and notices share showMessage(), while folder and file choices share choose(), which
 * carries lastFolder_ from one dialog to the next. These calls return once the clerk has answered.
 * flash() and quit() do not wait for an answer: they leave the rest of their work to timers that
 * run from the event loop.
 */
#include "ui/dialog_desk.h"

#include "ui/boxes.h"
#include "ui/controls.h"
#include "ui/file_dialog.h"
#include "ui/icons.h"
#include "ui/layouts.h"
#include "ui/message_box.h"
#include "ui/modal.h"
#include "ui/print_dialogs.h"
#include "ui/style_sheet.h"

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

namespace tolvenar::ui {
namespace {

using Button = QDialogButtonBox::StandardButton;

/// The standard button that the clerk pressed; the escape button's when the box was closed otherwise.
Button showMessage(QWidget* window, Title title, const QString& text, const QIcon& icon,
                   QDialogButtonBox::StandardButtons buttons, Button byDefault)
{
    // The last argument is the escape button. A question closed without an answer therefore counts
    // as No, even where Enter would give Yes.
    MessageBox box(window, titleText(title), text, buttons, byDefault,
                   buttons.testFlag(Button::No) ? Button::No : Button::Ok);
    // A box without a parent has no style sheet to inherit.
    if (!window)
        applyStyleSheet(&box);
    // The size is in logical pixels: at a ratio of 2 the picture is drawn with 72 by 72 pixels.
    box.setIconPixmap(icon.pixmap(QSize(36, 36), box.devicePixelRatio()));
    styled(box.button(byDefault), Look::Primary);
    runModal(box);
    return Button(box.answer());
}

} // namespace

DialogDesk::~DialogDesk()
{
    delete flash_;
}

bool DialogDesk::ask(Title title, const QString& question, Answer byDefault)
{
    return showMessage(window_, title, question, icon("question", colors::accent), Button::Yes | Button::No,
                       byDefault == Answer::Yes ? Button::Yes : Button::No) == Button::Yes;
}

void DialogDesk::tell(const Notice& notice)
{
    const QIcon picture = notice.icon == Icon::Stop          ? icon("stop", colors::danger)
                          : notice.icon == Icon::Exclamation ? icon("exclamation", colors::warning)
                                                             : icon("information", colors::accent);
    showMessage(window_, notice.title, notice.text, picture, Button::Ok, Button::Ok);
}

void DialogDesk::flash(const QString& text, std::chrono::milliseconds duration)
{
    // One flash shows at a time. The pointer is null if the last one has already gone, and
    // deleting null does nothing.
    delete flash_;
    flash_ = styled(label(text), Look::Flash);
    if (window_) {
        flash_->setParent(window_);
        flash_->adjustSize();
        // Centred, an eighth of the way down: a label 200 wide in a window of 1000 by 800 stands
        // at 400, 100.
        flash_->move((window_->width() - flash_->width()) / 2, window_->height() / 8);
        flash_->show();
        // Paints at once, since a step that keeps the event loop waiting would otherwise hide the
        // text until it is over.
        flash_->repaint();
    } else {
        // A window of its own is painted only once the window system has answered. Before the main
        // window exists there is nothing that these events could disturb.
        flash_->setWindowFlags(Qt::SplashScreen);
        applyStyleSheet(flash_);
        flash_->show();
        // Reads the window handle that show() has created. The wait ends after 100 ms even if the
        // window is never exposed, and keys and clicks stay queued meanwhile.
        for (QDeadlineTimer patience(100); !flash_->windowHandle()->isExposed() && !patience.hasExpired();)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // The label is the timer's context, so a label deleted early takes its timer along and cannot
    // end a later flash. A duration of zero fires once the event loop runs again.
    QTimer::singleShot(duration, flash_, &QObject::deleteLater);
}

std::optional<QString> DialogDesk::askText(const QString& title, const QString& prompt,
                                           const QString& proposal)
{
    QDialog dialog(window_);
    dialog.setWindowTitle(title);
    auto* box = new TextBox("text");
    box->setMinimumWidth(340);
    box->setValue(proposal);
    QPushButton* accept = styled(pushButton(u"确定", "accept"), Look::Primary);
    QPushButton* cancel = pushButton(u"取消", "cancel");
    QObject::connect(accept, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    // A prompt that names a clerk's item breaks as a caption does, so that the box stays on the screen.
    fill(&dialog, Column{Caption::above(prompt), box, gap(spacing / 2), Row{stretch, accept, cancel}},
         screenMargin);
    accept->setDefault(true);
    box->revisit();
    // An empty text that was accepted comes back as an empty string; only a cancelled dialog gives
    // nullopt.
    return runModal(dialog) == QDialog::Accepted ? std::optional(box->text()) : std::nullopt;
}

QString DialogDesk::chooseFolder(const QString& title, const QString& prompt)
{
    FileDialog dialog(window_, title, QFileDialog::Directory);
    dialog.setPrompt(prompt);
    return choose(dialog);
}

QString DialogDesk::chooseFile(const FileRequest& request)
{
    FileDialog dialog(window_, request.title, QFileDialog::ExistingFile);
    // Clears one flag and keeps the others, so that *.jpg also finds PHOTO.JPG.
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    dialog.setNameFilter(request.filter);
    if (!request.nameLabel.isEmpty())
        dialog.setLabelText(QFileDialog::FileName, request.nameLabel);
    if (!request.acceptLabel.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, request.acceptLabel);
    return choose(dialog);
}

QString DialogDesk::choose(FileDialog& dialog)
{
    dialog.setDirectory(lastFolder_);
    QString path = dialog.choose();
    // Cancelling leaves the remembered folder alone. What is kept is the folder the dialog stood
    // in, not the path picked.
    if (!path.isEmpty())
        lastFolder_ = dialog.directory().absolutePath();
    return path;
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

// Returns at once, so the caller's remaining code still runs. The lambda holds its own copy of the
// exit code because it runs after this call has ended.
void DialogDesk::quit(int exitCode)
{
    // Queued, because exit() does nothing before the event loop has started.
    QTimer::singleShot(0, qApp, [exitCode] { QCoreApplication::exit(exitCode); });
}

} // namespace tolvenar::ui
