#pragma once

#include "print/document.h"

#include <QAbstractScrollArea>
#include <QCache>
#include <QPixmap>

namespace tolvenar::ui {

/// The pages of a document, one below the other. Only those in view are drawn, so that ten thousand
/// cost no more than ten. The document must outlive it.
class PageView : public QAbstractScrollArea {
    Q_OBJECT

public:
    enum class Zoom { WholePage, PageWidth, Fixed };

    explicit PageView(const print::Document& document);

    int currentPage() const;
    void showPage(int index);
    /// `percent` counts for a fixed zoom.
    void setZoom(Zoom zoom, int percent = 100);

signals:
    void currentPageChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void layOut();
    int pitch() const;
    QPixmap picture(int index);

    const print::Document& document_;
    Zoom zoom_ = Zoom::WholePage;
    int percent_ = 100;
    QSize pageSize_{1, 1};
    QCache<int, QPixmap> pictures_{4};
};

} // namespace tolvenar::ui
