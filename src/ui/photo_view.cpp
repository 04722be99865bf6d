/*
 * Shows one picture, which setPicture() only names and the next paint decodes for the frame's size
 * in device pixels. A later paint at the same size reuses the decoded picture, and a resize
 * decodes again. Left clicks and double clicks go out as signals.
 */
#include "ui/photo_view.h"

#include "core/picture.h"
#include "ui/theme.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace tolvenar::ui {

PhotoView::PhotoView(const char* name, QSize size, Fit fit) : sizeHint_(size), fit_(fit)
{
    setObjectName(name);
}

void PhotoView::setPicture(const QString& path, const QString& fallback)
{
    path_ = path;
    fallback_ = fallback;
    // Forgetting the size makes the next paint decode again, even when the path is the same.
    decodedFor_ = {};
    update();
}

void PhotoView::paintEvent(QPaintEvent*)
{
    const QRect room = rect().adjusted(1, 1, -1, -1);
    // Decoding waits for the paint, so that paging quickly through a list skips the photos never seen.
    if (const QSize pixels = room.size() * devicePixelRatio(); pixels != decodedFor_) {
        // A stretched picture must be sharp in its more squeezed direction too.
        const QSize bounds = fit_ == Stretched ? pixels * 4 : pixels;
        const QImage image = loadPicture(path_, bounds);
        picture_ = QPixmap::fromImage(image.isNull() ? loadPicture(fallback_, bounds) : image);
        // Noted also when neither file gave a picture, so that a failed load is not repeated at
        // each paint.
        decodedFor_ = pixels;
    }

    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(rect(), colors::line);
    painter.fillRect(room, colors::canvas);
    if (picture_.isNull())
        return;
    const QSize size =
        fit_ == Stretched ? room.size() : picture_.size().scaled(room.size(), Qt::KeepAspectRatio);
    painter.drawPixmap(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, room), picture_);
}

void PhotoView::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt sends a release after each press of a double click, so clicked() goes out both before and
    // after doubleClicked().
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

void PhotoView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

} // namespace tolvenar::ui
