#pragma once

#include "browse/selection.h"
#include "store/store.h"

#include <QUrl>

namespace tolvenar::browse {

/// The recipients that the clerk has had remembered, in the order in which each first was.
inline const store::TableId qirnyjfs{u"qirnyjfs"_s};

inline constexpr int recipientWidth = 200;

/// Nothing until one has ever been remembered.
std::optional<QString> lastRememberedRecipient(store::Store& store);
/// One that is known already keeps its place.
void rememberRecipient(store::Store& store, const QString& recipient);

/// Every value of every employee that is not empty, as the content of a text file.
Bytes allRecordsText(const Selection& selection, const Progress& progress = {});

/// A mail whose body tells where the text is: on the clipboard, and in the file at `textPath`.
QUrl mailLink(const QString& recipient, const QString& subject, const QString& textPath);

} // namespace tolvenar::browse
