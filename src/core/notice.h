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

} // namespace tolvenar
