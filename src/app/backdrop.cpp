/*
 * Paints a picture over the whole widget and reports clicks as signals. A new picture is decoded
 * on a worker thread, and painting waits for it.
 */
#include "app/backdrop.h"

#include "core/picture.h"
#include "ui/theme.h"

#include <QContextMenuEvent>
#include <QPainter>
#include <QScreen>
#include <QtConcurrentRun>

namespace tolvenar::app {

Backdrop::Backdrop()
{
    setObjectName("backdrop");
    // Qt no longer clears the widget first, so paintEvent has to cover every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Backdrop::setPicture(const QString& path)
{
    // With the time of last change in the key, a file overwritten under the same name is loaded
    // again.
    const std::pair source(path, QFileInfo(path).lastModified());
    if (std::exchange(source_, source) == source)
        return;
    // Only a much larger picture is worth shrinking before it is stretched over the window.
    picture_ = QtConcurrent::run(loadPicture, path, screen()->size() * devicePixelRatio() * 2);
    update();
}

void Backdrop::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QImage picture = picture_.result();
    if (picture.isNull() || picture.hasAlphaChannel())
        painter.fillRect(rect(), ui::colors::canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), picture);
}

void Backdrop::mousePressEvent(QMouseEvent*)
{
    emit pressed();
}

void Backdrop::contextMenuEvent(QContextMenuEvent* event)
{
    if (!childAt(event->pos()))
        emit menuWanted(event->globalPos());
}

} // namespace tolvenar::app
