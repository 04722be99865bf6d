/*
 * Reads a PDF file back through poppler's command-line tools and converts their text output into
 * sizes and page texts.
 */
#include "support/printouts.h"

#include "support/readers.h"

#include <QRegularExpression>

namespace tolvenar::test {

Pdf readPdf(const QString& path)
{
    constexpr double millimetresPerInch = 25.4;
    Pdf pdf;
    const auto size =
        QRegularExpression(uR"(Page size: +([\d.]+) x ([\d.]+))"_s).match(runProgram(u"pdfinfo"_s, {path}));
    // Points are 1/72 inch: 595.28 x 841.89 becomes 210 x 297 mm.
    pdf.paper =
        (QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble()) * millimetresPerInch / 72).toSize();

    pdf.pages = runProgram(u"pdftotext"_s, {u"-raw"_s, u"-enc"_s, u"UTF-8"_s, path, u"-"_s}).split(u'\f');
    // pdftotext ends each page with a form feed, so the split leaves an empty piece at the end.
    pdf.pages.removeLast();
    for (QString& page : pdf.pages)
        page.removeIf([](QChar c) { return c.isSpace(); });

    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    for (const QString& line : runProgram(u"pdfimages"_s, {u"-list"_s, path}).split(u'\n')) {
        // Headings, rules and masks have another third word or none. Pixels over ppi give inches:
        // 600 at 300 ppi is 2 inches, rounded to 51 mm.
        if (const QStringList words = line.split(u' ', Qt::SkipEmptyParts); words.value(2) == u"image") {
            const QSizeF inches(words[3].toDouble() / words[12].toDouble(),
                                words[4].toDouble() / words[13].toDouble());
            pdf.photos.append((inches * millimetresPerInch).toSize());
        }
    }
    return pdf;
}

} // namespace tolvenar::test
