#pragma once

#include <QPixmap>
#include <QWidget>

namespace tolvenar::ui {

/// Shows a picture file whole, decoded at the size shown.
class PhotoView : public QWidget {
    Q_OBJECT

public:
    enum Fit {
        Proportional, ///< with its proportions, on a plain ground
        Stretched,    ///< to the whole frame, as a background is shown
    };

    /// `size` is the size hint; the view grows and shrinks with its layout.
    PhotoView(const char* name, QSize size, Fit fit = Proportional);

    /// Shows `fallback` when `path` is empty or no picture. The file is read anew each time.
    void setPicture(const QString& path, const QString& fallback = {});
    /// As given to setPicture(), or the fallback where that was empty.
    QString path() const { return path_.isEmpty() ? fallback_ : path_; }

    QSize sizeHint() const override { return sizeHint_; }
    QSize minimumSizeHint() const override { return sizeHint_ / 2; }

signals:
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QSize sizeHint_;
    Fit fit_;
    QString path_;
    QString fallback_;
    QPixmap picture_;
    QSize decodedFor_;
};

} // namespace tolvenar::ui
