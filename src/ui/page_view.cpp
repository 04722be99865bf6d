/*
 * Scrolls through a document's pages as one tall column. layOut() turns the zoom and the
 * viewport's size into a page size and scroll ranges, and empties the picture cache, whose entries
 * fit only the former size. Positions then follow from pitch(), the distance from one page's top
 * to the next. Moving a scroll bar repaints the viewport and reports the current page.
 */
#include "ui/page_view.h"

#include "print/rendering.h"
#include "ui/theme.h"

#include <QPainter>
#include <QScrollBar>

namespace tolvenar::ui {
namespace {

constexpr int gutter = 14;

} // namespace

PageView::PageView(const print::Document& document) : document_(document)
{
    setFrameShape(QFrame::NoFrame);
    // Coming and going, the bar would change the width that the zoom follows.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

int PageView::pitch() const
{
    return pageSize_.height() + gutter;
}

int PageView::currentPage() const
{
    // The page counts as current that lies half a page, or half a lower viewport, below the top
    // edge. With a pitch of 800 and a viewport 600 high, page 1 takes over from page 0 at a scroll
    // value of 500. An empty document gives 0.
    const int probe = verticalScrollBar()->value() + std::min(pitch(), viewport()->height()) / 2;
    return std::max(0, std::min(probe / pitch(), document_.pageCount() - 1));
}

void PageView::showPage(int index)
{
    verticalScrollBar()->setValue(index * pitch());
}

void PageView::setZoom(Zoom zoom, int percent)
{
    zoom_ = zoom;
    percent_ = percent;
    layOut();
}

void PageView::layOut()
{
    // Read before the page size changes, since the scroll value has a meaning only with the old
    // pitch.
    const int page = currentPage();
    const QSizeF paper = document_.paper().size();
    const QSizeF room = viewport()->size().shrunkBy({gutter, gutter, gutter, gutter});
    const double across = room.width() / paper.width();
    // At 96 dots per inch, 100 percent is about 3.78 pixels per millimetre, so paper 210 mm wide
    // takes 794 pixels.
    const double pixelsPerMillimetre = zoom_ == Zoom::Fixed ? logicalDpiX() / 25.4 * percent_ / 100
                                       : zoom_ == Zoom::PageWidth
                                           ? across
                                           : std::min(across, room.height() / paper.height());
    pageSize_ = (paper * pixelsPerMillimetre).toSize().expandedTo({1, 1});
    pictures_.clear();

    // The last page, like any other, can be brought to the top.
    const qint64 end =
        qint64(document_.pageCount() - 1) * pitch() + std::max(0, pitch() + gutter - viewport()->height());
    // Three pages with a pitch of 800 in a viewport 600 high end at 1600 + 214 = 1814, where the
    // last page shows its foot and a gutter below. The sum is made in 64 bits, as many pages at a
    // large zoom can exceed an int.
    verticalScrollBar()->setRange(0, int(std::clamp<qint64>(end, 0, INT_MAX / 2)));
    verticalScrollBar()->setPageStep(std::min(pitch(), viewport()->height()));
    verticalScrollBar()->setSingleStep(40);
    horizontalScrollBar()->setRange(0, std::max(0, pageSize_.width() + 2 * gutter - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(40);
    showPage(page);
    viewport()->update();
}

QPixmap PageView::picture(int index)
{
    if (const QPixmap* known = pictures_.object(index))
        return *known;
    QPixmap made(pageSize_ * devicePixelRatio());
    made.fill(Qt::white);
    {
        QPainter painter(&made);
        const double scale = made.width() / document_.paper().width;
        painter.scale(scale, scale);
        print::draw(document_.page(index), painter);
    }
    // Set only after the drawing: the scale above already counts device pixels, and the painter
    // would apply the ratio a second time.
    made.setDevicePixelRatio(devicePixelRatio());
    pictures_.insert(index, new QPixmap(made));
    return made;
}

void PageView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), colors::line);
    painter.setPen(colors::border);
    const int left =
        std::max(gutter, (viewport()->width() - pageSize_.width()) / 2) - horizontalScrollBar()->value();
    const int scrolled = verticalScrollBar()->value();
    for (int index = scrolled / pitch(); index < document_.pageCount(); ++index) {
        const QRect rect({left, index * pitch() + gutter - scrolled}, pageSize_);
        if (rect.top() >= viewport()->height())
            break;
        painter.drawPixmap(rect.topLeft(), picture(index));
        // The outline falls just outside the page, as drawRect() reaches one pixel beyond the
        // rectangle's right and bottom.
        painter.drawRect(rect.adjusted(-1, -1, 0, 0));
    }
}

void PageView::resizeEvent(QResizeEvent*)
{
    layOut();
}

void PageView::scrollContentsBy(int, int)
{
    viewport()->update();
    emit currentPageChanged(currentPage());
}

} // namespace tolvenar::ui
