#pragma once

#include "support/checks.h"

namespace tolvenar::test {

/// What someone who wants in could leave at a name that the program makes a folder or a file at.
enum class Plant { File, Pipe, LinkToNothing, LinkToFile, LinkToFolder, Folder };
constexpr Plant everyPlant[] = {Plant::File,       Plant::Pipe,         Plant::LinkToNothing,
                                Plant::LinkToFile, Plant::LinkToFolder, Plant::Folder};
/// Everything but a real folder: what stands in the way of a folder of ours.
constexpr Plant everyPlantButAFolder[] = {Plant::File, Plant::Pipe, Plant::LinkToNothing, Plant::LinkToFile,
                                          Plant::LinkToFolder};

const char* nameOf(Plant plant);
/// The refusal of a folder at `path`, which names it and says what stands there.
testing::Matcher<const QString&> refusesFolderAt(const QString& path, Plant what);

/// Plants at `path`. A link leads into `victims`: to its file `file`, its folder `folder`, or its missing
/// name `made`. The folder's parents are made if need be.
void plant(const QString& path, Plant what, const QString& victims);

/// What stands at the name itself, told without following a link: its kind, where a link leads, and what a
/// file or a folder holds. Two calls agree only when nothing there has changed.
QString standingAt(const QString& path);

} // namespace tolvenar::test
