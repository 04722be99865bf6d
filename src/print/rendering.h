#pragma once

#include "core/file_system.h"
#include "print/document.h"

#include <QPageLayout>

class QPagedPaintDevice;
class QPainter;

/// The one way from pages to the screen, a printer and a PDF file.
namespace tolvenar::print {

/// The painter's unit must be the millimetre.
void draw(const Page& page, QPainter& painter);

/// The paper without margins, which the pages have of their own.
QPageLayout pageLayout(const Paper& paper);

/// Draws the pages at these indexes. On smaller paper than the document's they are scaled down.
/// False when the device gave up.
bool render(const Document& document, const std::vector<int>& pages, QPagedPaintDevice& device,
            const Progress& progress = {});
std::vector<int> allPages(const Document& document);

/// Throws WriteError, and then leaves an earlier file intact.
void writePdf(const Document& document, const std::vector<int>& pages, FileSystem& files, const QString& path,
              const Progress& progress = {});

} // namespace tolvenar::print
