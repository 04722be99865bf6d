#include "ui/file_dialog.h"

#include "ui/controls.h"
#include "ui/icons.h"
#include "ui/layouts.h"
#include "ui/modal.h"

#include <QAbstractFileIconProvider>
#include <QDialogButtonBox>
#include <QSplitter>

namespace tolvenar::ui {
namespace {

class FileIcons : public QAbstractFileIconProvider {
public:
    QIcon icon(IconType type) const override
    {
        return type == File ? ui::icon("text-file") : ui::icon("folder", colors::accent);
    }
    QIcon icon(const QFileInfo& file) const override { return icon(file.isDir() ? Folder : File); }
    /// Never shown, and Qt would open each file to find it out.
    QString type(const QFileInfo&) const override { return {}; }
};

} // namespace

FileDialog::FileDialog(QWidget* window, const QString& title, FileMode mode) : QFileDialog(window, title)
{
    // The dialog's model uses it to its very end.
    static FileIcons icons;

    setOption(DontUseNativeDialog);
    setFileMode(mode);
    setOption(ShowDirsOnly, mode == Directory);
    setIconProvider(&icons);
    setSidebarUrls(sidebarUrls());
    resize(760, 480);

    // The detail view writes types and dates in the system's language, whatever the program's is.
    setViewMode(List);
    std::vector<const char*> unwanted{"listModeButton", "detailModeButton"};
    if (mode == Directory)
        unwanted.insert(unwanted.end(), {"fileTypeLabel", "fileTypeCombo"});
    for (const char* name : unwanted) {
        if (auto* control = findChild<QWidget*>(name))
            control->hide();
    }
    if (auto* splitter = findChild<QSplitter*>())
        splitter->setSizes({160, 600});
}

void FileDialog::setPrompt(const QString& prompt)
{
    QLabel* line = section(prompt);
    line->setContentsMargins(cardMargin, cardMargin, cardMargin, 0);
    layout()->setMenuBar(line);
}

QString FileDialog::choose()
{
    if (const auto* buttons = findChild<QDialogButtonBox*>())
        styled(buttons->button(acceptMode() == AcceptSave ? QDialogButtonBox::Save : QDialogButtonBox::Open),
               Look::Primary);
    return runModal(*this) == Accepted ? QDir::cleanPath(selectedFiles().value(0)) : QString();
}

} // namespace tolvenar::ui
