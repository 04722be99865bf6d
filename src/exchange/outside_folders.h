#pragma once

#include "store/store.h"

/// The backup and exchange folders that the clerk names.
namespace tolvenar::exchange {

/// The subfolder of an exchange folder that holds the photos.
inline const QString photoSubfolder = u"Zhaopian"_s;

/// The absolute path of a folder as typed: with either slash, in any case, and perhaps relative to the
/// program folder. It need not exist.
QString folderNamed(const store::Store& store, const QString& text);

/// Refuses the data folder and the photo folder, which no copy may come from or go to.
void requireOutside(const store::Store& store, const QString& folder);

/// The name that a file from another folder gets in one of ours.
QString nameForCopy(const QString& name);

/// Copies every file of the data folder but the settings into `folder`.
///
/// Like exportData(), it replaces all files or none. Were it otherwise, a failure could leave a table of
/// today beside the memo file of the last backup, and neither would be of use.
void saveData(store::Store& store, const QString& folder, const Progress& progress = {});

/// Copies every file of the data folder into `folder`, and the photos into its subfolder.
void exportData(store::Store& store, const QString& folder, const Progress& progress = {});

} // namespace tolvenar::exchange
