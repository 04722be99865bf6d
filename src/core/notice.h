#pragma once

#include "core/text.h"

namespace tolvenar {

/// The caption of a message box.
enum class Title {
    Gentle,     ///< 温馨提示：
    GentleBare, ///< 温馨提示
    Sincere,    ///< 真情提示：
    Special,    ///< 特别提示：
    Solemn,     ///< 郑重提示：
    Plain,      ///< 提示：
    Program,    ///< Tolvenar：
    Error,      ///< Tolvenar操作错误：
    Untitled,
};

QString titleText(Title title);

enum class Icon { Information, Exclamation, Stop };

/// A message for the clerk. Its lines are separated by "\n".
struct Notice {
    Title title;
    QString text;
    Icon icon = Icon::Information;
};

/// A list in a message names so many lines, and counts the rest.
inline constexpr qsizetype mostListed = 10;

/// The lines of a list as a message shows them: the first `most`, then "……另有N项，不再一一列出。" for the
/// rest, so that no list makes a message without end.
QStringList listedLines(const QStringList& lines, qsizetype most = mostListed);
/// The same for a list of `total` lines of which only the first are at hand.
QStringList listedLines(const QStringList& first, qsizetype total, qsizetype most);

} // namespace tolvenar
