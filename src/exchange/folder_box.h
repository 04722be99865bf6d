#pragma once

#include "ui/boxes.h"
#include "ui/layouts.h"

/// What the screens that work on an outside folder have in common.
namespace tolvenar::exchange {

/// A chosen folder as its box shows it, with a slash at its end; empty for none.
QString shownFolder(const QString& folder);
/// The text of the photo box that goes with a folder box's text.
QString shownPhotoFolder(const QString& folder);

/// The prompt above the box, and the chooser beside it.
ui::Item folderField(QStringView prompt, ui::TextBox* box, QWidget* chooser = nullptr);

inline constexpr QStringView chooserTip = u"请选择......";

} // namespace tolvenar::exchange
