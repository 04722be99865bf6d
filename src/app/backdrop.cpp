#include "app/backdrop.h"

#include "core/picture.h"
#include "ui/theme.h"

#include <QContextMenuEvent>
#include <QPainter>
#include <QScreen>

namespace tolvenar::app {

Backdrop::Backdrop()
{
    setObjectName("backdrop");
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Backdrop::setPicture(const QString& path)
{
    const std::pair source(path, QFileInfo(path).lastModified());
    if (std::exchange(source_, source) == source)
        return;
    picture_ = loadPicture(path, screen()->size() * devicePixelRatio());
    stretched_ = {};
    update();
}

void Backdrop::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ui::colors::canvas);
    if (!hasPicture())
        return;
    if (const QSize pixels = size() * devicePixelRatio(); stretched_.size() != pixels) {
        stretched_ =
            QPixmap::fromImage(picture_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        stretched_.setDevicePixelRatio(devicePixelRatio());
    }
    painter.drawPixmap(0, 0, stretched_);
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
