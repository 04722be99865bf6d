#pragma once

#include <QFileInfo>
#include <QWidget>

namespace tolvenar::app {

/// The background picture, on which the main window's own panels lie.
class Backdrop : public QWidget {
    Q_OBJECT

public:
    Backdrop();

    /// Stretched to fill the backdrop. A missing or unreadable file shows none.
    void setPicture(const QString& path);
    bool hasPicture() const { return !picture_.isNull(); }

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
    QImage picture_;
};

} // namespace tolvenar::app
