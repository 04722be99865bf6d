#pragma once

#include "store/store.h"

namespace tolvenar::exchange {

/// Asked, before anything changes, whether the restore may go on although it loses what `loss` says.
using LossQuestion = std::function<bool(const QString& loss)>;

/// Copies every file of `folder` over the data folder and brings the result up to date as start-up would,
/// all in one transaction. Files that `folder` lacks stay, and `folder` is only read. Where it brings no
/// transfer register or archive of its own, the present ones stay, in step with the restored items.
///
/// Returns nothing, with nothing changed, when a value of those that stay would not come through whole and
/// `mayLose` says no; without `mayLose` that is refused. Otherwise returns what did not come through whole, a
/// line each. Refuses a folder without an employee table, and by name any table that is damaged, holds a
/// value that not every reader reads (`store::requireReadableValues`), or with which the program could not
/// start. Of a table only what every reader takes of it is copied, without deleted rows. What it replaces
/// may be damaged in any way.
std::optional<QStringList> restoreData(store::Store& store, const QString& folder,
                                       const Progress& progress = {}, const LossQuestion& mayLose = {});

/// Losses as a message lists them: the first eight lines, and how many more there are, so that the message
/// fits on the screen.
QString listedLosses(const QStringList& lines);

} // namespace tolvenar::exchange
