/*
 * Decodes a picture at reduced size, checking its stated dimensions before reading the pixels.
 */
#include "core/picture.h"

#include <QImageReader>

namespace tolvenar {

QImage loadPicture(const QString& path, QSize bounds)
{
    constexpr qint64 mostPixels = 120'000'000;

    if (path.isEmpty())
        return {};
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isEmpty() || qint64(size.width()) * size.height() > mostPixels)
        return {};

    // Scaling comes before turning.
    if (reader.transformation().testFlag(QImageIOHandler::TransformationRotate90))
        bounds.transpose();
    // Shrinks but never enlarges. A very thin picture can round to nothing, as 10000 x 2 within
    // 100 x 100 gives 100 x 0, so each side is kept at 1 or more.
    if (size.width() > bounds.width() || size.height() > bounds.height())
        reader.setScaledSize(size.scaled(bounds, Qt::KeepAspectRatio).expandedTo({1, 1}));
    return reader.read();
}

} // namespace tolvenar
