#pragma once

#include <QFileInfo>
#include <QFuture>
#include <QWidget>

namespace tolvenar::app {

/// The background picture, on which the main window's own panels lie.
class Backdrop : public QWidget {
    Q_OBJECT

public:
    Backdrop();

    /// Stretched to fill the backdrop. A missing or unreadable file shows none.
    void setPicture(const QString& path);
    bool hasPicture() const { return !picture_.result().isNull(); }

signals:
    void pressed();
    /// A right click on the background itself, not on one of its panels.
    void menuWanted(QPoint globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    std::pair<QString, QDateTime> source_;
    QFuture<QImage> picture_ = QtFuture::makeReadyFuture(QImage()); ///< decoded while the window is set up
};

} // namespace tolvenar::app
