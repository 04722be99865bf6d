/*
 * Stores a photo for one employee, either a chosen picture file or a camera frame, in the photo
 * folder under a name made from the employee's key. Both ways lead through replacePhoto(), which
 * removes the earlier photos and writes the new one in a single transaction, then has the photo
 * index catch up. Problems with the picture itself are thrown as a Refusal before that transaction
 * begins.
 */
#include "records/photo_files.h"

#include "core/errors.h"
#include "core/picture.h"
#include "store/transaction.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

namespace tolvenar::records {
namespace {

// Fixed, so that hasCameraFile() has one name to test for; collected files may bring other
// extensions.
const QString cameraExtension = u".jpg"_s;

QString photoFile(const store::EmployeeKey& key, const QString& extension)
{
    return store::photoFolder + u'/' + key.photoKey() + extension;
}

bool hasPhotoExtension(const QString& file)
{
    return std::ranges::any_of(store::Photos::extensions, [&](QStringView extension) {
        return file.endsWith(extension, Qt::CaseInsensitive);
    });
}

/// The file's own extension, unless the photo index would pass that over.
QString extensionFor(const QString& source)
{
    QImageReader reader(source);
    reader.setDecideFormatFromContent(true);
    const QString byContent = u'.' + QString::fromLatin1(reader.format());
    // The name counts for nothing here: a text file called a.jpg has no readable format, so
    // byContent is just "." and is refused. The small trial load catches files whose header is
    // sound but whose picture is not.
    if (!hasPhotoExtension(byContent) || loadPicture(source, {64, 64}).isNull()) {
        throw Refusal(u"对不起，【%1】不是JPG、JPEG、BMP或GIF格式的照片，或者已经损坏、尺寸过大！"_s.arg(
            QFileInfo(source).fileName()));
    }
    // A bitmap named scan.JPG keeps ".JPG"; one named scan.tmp is stored as ".bmp".
    return hasPhotoExtension(source) ? source.sliced(source.lastIndexOf(u'.')) : byContent;
}

void replacePhoto(store::Store& store, const store::EmployeeKey& key, const QString& extension, Bytes content)
{
    store::Transaction transaction(store);
    // An earlier photo may have another extension, or the very name about to be written, so
    // removals come before the write.
    for (const QString& file : store.photos().filesOf({key})) {
        if (hasPhotoExtension(file))
            transaction.removeFile(file);
    }
    transaction.writeFile(photoFile(key, extension), std::move(content));
    transaction.commit();
    store.photos().zhpshouji();
}

} // namespace

void collectPhoto(store::Store& store, const store::EmployeeKey& key, const QString& source)
{
    const QString extension = extensionFor(source);
    // The source is read whole before anything is removed, so the employee's present photo can
    // itself be chosen.
    replacePhoto(store, key, extension, readFile(source));
}

void saveCameraFrame(store::Store& store, const store::EmployeeKey& key, const QImage& frame)
{
    // Camera photos are bitmaps in spite of their extension; every reader here goes by content.
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    // A buffer has no file name from which Qt could tell the format, so it is named here.
    if (!frame.save(&file, "BMP"))
        throw Refusal(u"对不起，无法保存摄像头的画面！"_s);
    replacePhoto(store, key, cameraExtension, file.data().toStdString());
}

bool hasCameraFile(const store::Store& store, const store::EmployeeKey& key)
{
    return QFileInfo::exists(store.path(photoFile(key, cameraExtension)));
}

} // namespace tolvenar::records
