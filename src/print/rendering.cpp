/*
 * Paints composed pages on any QPainter and wraps that for paged devices and PDF files. render()
 * sets up a scale from millimetres to device dots, and draw() relies on it for all its
 * coordinates. writePdf() runs render() on a staged file and commits that only after every step
 * has succeeded.
 */
#include "print/rendering.h"

#include "core/errors.h"
#include "core/output_files.h"
#include "core/picture.h"
#include "print/typesetting.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>

#include <numeric>

namespace tolvenar::print {
namespace {

void drawPhoto(const Page::Photo& photo, QPainter& painter)
{
    // 300 dots to the inch are left even when a wide picture has been trimmed to its middle.
    constexpr double pixelsPerMillimetre = 300 / 25.4;
    // A photo 35 mm high is loaded with a limit of 620 pixels on either side.
    const int longSide = int(1.5 * photo.rect.height() * pixelsPerMillimetre);
    const QImage image = loadPicture(photo.path, {longSide, longSide});
    if (image.isNull())
        return;
    // The largest area of the frame's shape that the picture holds: for a frame of 25 by 35 and a
    // picture of 600 by 600, the middle 429 by 600. At least one pixel is kept for extremely
    // narrow pictures.
    QRect shown({}, photo.rect.size().scaled(image.size(), Qt::KeepAspectRatio).toSize().expandedTo({1, 1}));
    shown.moveCenter(image.rect().center());
    // Rounding may push the area past the picture's edge, where copy() would add blank pixels.
    painter.drawImage(photo.rect, image.copy(shown & image.rect()));
}

} // namespace

void draw(const Page& page, QPainter& painter)
{
    // The text loop replaces the transform, so without save() and restore() the next page would be
    // drawn in the scale of this page's last line.
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Photos come first, so that the rules of their boxes lie on top of them.
    for (const Page::Photo& photo : page.photos)
        drawPhoto(photo, painter);
    for (const Page::Box& box : page.boxes) {
        painter.setPen(QPen(Qt::black, box.thickness, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(box.rect);
    }

    // Of a line's height, the share above its baseline; Chinese characters then stand in the middle.
    constexpr double ascent = 0.78;
    // Indexed by Face, so the order must match that enum.
    const QFont fonts[] = {masterFont(Face::Song), masterFont(Face::Hei)};
    const QTransform millimetres = painter.transform();
    painter.setPen(Qt::black);
    for (const Page::Line& line : page.lines) {
        const double scale = line.font.size * millimetresPerPoint / masterPixelSize;
        const QPointF baseline = line.topLeft + QPointF(0, ascent * lineHeight(line.font));
        // Builds on the saved transform for every line, so scales do not pile up. The origin
        // becomes the start of the baseline, where drawText() then sets the text.
        painter.setTransform(QTransform(scale, 0, 0, scale, baseline.x(), baseline.y()) * millimetres);
        painter.setFont(fonts[int(line.font.face)]);
        painter.drawText(QPointF(), line.text);
    }
    painter.restore();
}

QPageLayout pageLayout(const Paper& paper)
{
    const bool isLandscape = paper.width > paper.height;
    // The size is given upright and the orientation separately, since QPageLayout turns the page
    // itself.
    const QPageSize size(isLandscape ? paper.size().transposed() : paper.size(), QPageSize::Millimeter);
    QPageLayout layout(size, isLandscape ? QPageLayout::Landscape : QPageLayout::Portrait, {});
    // Puts the origin at the paper's corner, from which the places on a page are measured.
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

bool render(const Document& document, const std::vector<int>& pages, QPagedPaintDevice& device,
            const Progress& progress)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QSizeF paper = device.pageLayout().fullRect(QPageLayout::Millimeter).size();
    // The tighter direction decides: A4 on B5 paper gives 0.867 and 0.865, so 0.865. Larger paper
    // does not enlarge the page, as anything above 0.99 becomes 1.
    const double fit =
        std::min(paper.width() / document.paper().width, paper.height() / document.paper().height);
    // Paper sizes are rounded to points, which must not cost a photo its true size.
    const double scale = (fit > 0.99 ? 1 : fit) / 25.4;
    painter.scale(scale * device.logicalDpiX(), scale * device.logicalDpiY());

    for (size_t index = 0; index < pages.size(); ++index) {
        // The device already begins with a page, so a new one is needed only between pages.
        if (index > 0 && !device.newPage())
            return false;
        // Ascending page numbers let the document compose each part at most once here.
        draw(document.page(pages[index]), painter);
        progress(qint64(index) + 1, std::ssize(pages));
    }
    return painter.end();
}

std::vector<int> allPages(const Document& document)
{
    std::vector<int> pages(document.pageCount());
    std::iota(pages.begin(), pages.end(), 0);
    return pages;
}

void writePdf(const Document& document, const std::vector<int>& pages, FileSystem& files, const QString& path,
              const Progress& progress)
{
    // The writer does not notice a write that fails, and the file forgets it at the next.
    struct WatchedFile : QFile {
        using QFile::QFile;
        qint64 writeData(const char* data, qint64 size) override
        {
            const qint64 written = QFile::writeData(data, size);
            hasFailed |= written != size;
            return written;
        }
        bool hasFailed = false;
    };

    OutputFiles output(files);
    {
        // The inner block ends the writer first and then closes the file, both before the commit.
        WatchedFile file(output.stage(path));
        QPdfWriter writer(&file);
        writer.setTitle(document.title());
        writer.setCreator(u"Tolvenar"_s);
        writer.setPageLayout(pageLayout(document.paper()));
        // The order matters: flush() pushes out what is still buffered, and only then does
        // `hasFailed` cover every write. A throw skips the commit.
        if (!file.open(QIODevice::WriteOnly) || !render(document, pages, writer, progress) || !file.flush() ||
            file.hasFailed)
            throw WriteError(path, u"文件夹不可写入，或磁盘空间不足"_s);
    }
    output.commit();
}

} // namespace tolvenar::print
