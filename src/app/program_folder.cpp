#include "app/program_folder.h"

#include <QDir>
#include <QFileInfo>

namespace tolvenar::app {

std::optional<QString> programFolder(const QStringList& arguments)
{
    if (arguments.isEmpty())
        return QDir::currentPath();
    if (arguments.size() > 1 || !QFileInfo(arguments.front()).isDir())
        return {};
    // A folder that is a link keeps its own name, as the clerk knows it.
    return QDir::cleanPath(QDir(arguments.front()).absolutePath());
}

} // namespace tolvenar::app
