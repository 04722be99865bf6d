#include "exchange/folder_box.h"

#include "exchange/outside_folders.h"
#include "ui/controls.h"

#include <QDir>

namespace tolvenar::exchange {

using namespace ui;

QString shownFolder(const QString& folder)
{
    const bool isEnded = folder.isEmpty() || folder.endsWith(u'/') || folder.endsWith(u'\\');
    return QDir::toNativeSeparators(isEnded ? folder : folder + u'/');
}

QString shownPhotoFolder(const QString& folder)
{
    return shownFolder(shownFolder(folder) + photoSubfolder);
}

Item folderField(QStringView prompt, TextBox* box, QWidget* chooser)
{
    return Column{label(prompt), chooser ? Item(Row{grow(box), chooser}) : Item(box)};
}

} // namespace tolvenar::exchange
