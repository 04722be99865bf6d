#pragma once

#include "core/text.h"

#include <map>

namespace tolvenar::test {

/// The content of every file under a folder, by relative path.
using FolderImage = std::map<QString, Bytes>;

FolderImage imageOf(const QString& folder);
/// Makes the folder hold exactly these files.
void layDown(const FolderImage& image, const QString& folder);
/// The paths that are in only one of the two, or differ.
QStringList differences(const FolderImage& one, const FolderImage& other);

/// Creates the file's folder if need be.
void writeFile(const QString& path, BytesView content);

} // namespace tolvenar::test
