#pragma once

#include <QStringList>

#include <optional>

namespace tolvenar::app {

/// What the program says on standard error when its arguments are not what it takes.
inline constexpr char16_t programUsage[] = u"用法：tolvenar [程序文件夹]\nUsage: tolvenar [FOLDER]";

/// The program folder, which holds all data: the one folder named by `arguments` (those after the program's
/// own name), or the current folder when none is named. Nothing when they name something other than one
/// existing folder, so that a mistyped name never lays down a data folder where the clerk did not mean.
std::optional<QString> programFolder(const QStringList& arguments);

} // namespace tolvenar::app
