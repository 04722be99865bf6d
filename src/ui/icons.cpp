/*
 * Draws SVG icons in a given colour by replacing "currentColor" in their source, at the pixel size
 * asked for, and keeps the pictures in QPixmapCache.
 */
#include "ui/icons.h"

#include "core/text.h"

#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace tolvenar::ui {
namespace {

class TintedIcon : public QIconEngine {
public:
    TintedIcon(QString path, const QColor& color) : path_(std::move(path)), color_(color) {}

    QIconEngine* clone() const override { return new TintedIcon(path_, color_); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // At a ratio of 2, a 16 by 16 rectangle gets a picture of 32 by 32 pixels.
        painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        const QString color = (mode == QIcon::Disabled ? colors::disabled : color_).name();
        // Colour and size belong in the key, or one icon would get another's picture.
        const QString key =
            path_ + color + QString::number(size.width()) + u'x' + QString::number(size.height());
        QPixmap picture;
        // An empty size returns a null picture before any painting starts.
        if (QPixmapCache::find(key, &picture) || size.isEmpty())
            return picture;

        QFile drawing(path_);
        if (!drawing.open(QIODevice::ReadOnly))
            qWarning("No icon %s", qPrintable(path_));
        picture = QPixmap(size);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        QSvgRenderer(drawing.readAll().replace("currentColor", color.toLatin1())).render(&painter);
        // Painting must end before the picture is shared with the cache.
        painter.end();
        QPixmapCache::insert(key, picture);
        return picture;
    }

private:
    QString path_;
    QColor color_;
};

} // namespace

QIcon icon(const char* name, const QColor& color)
{
    // The QIcon takes ownership of the engine.
    return QIcon(new TintedIcon(u":/ui/icons/%1.svg"_s.arg(QLatin1StringView(name)), color));
}

} // namespace tolvenar::ui
