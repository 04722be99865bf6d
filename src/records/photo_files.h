#pragma once

#include "store/store.h"

class QImage;

/// Putting a photo into the photo folder. It takes the place of the employee's earlier photos, whatever
/// their extensions, and is in the photo index at once.
namespace tolvenar::records {

/// Copies a picture file. Refuses one that is not a sound JPEG, GIF or BMP picture.
void collectPhoto(store::Store& store, const store::EmployeeKey& key, const QString& source);

void saveCameraFrame(store::Store& store, const store::EmployeeKey& key, const QImage& frame);
/// Whether the file that saveCameraFrame() writes is there.
bool hasCameraFile(const store::Store& store, const store::EmployeeKey& key);

} // namespace tolvenar::records
