#pragma once

#include "core/text.h"

#include <QList>
#include <QSize>

namespace tolvenar::test {

/// A PDF file as poppler's tools see it.
struct Pdf {
    QSize paper;         ///< in millimetres
    QStringList pages;   ///< the text of each in the order drawn, without any white space
    QList<QSize> photos; ///< in millimetres

    QString text() const { return pages.join(QString()); }
};

Pdf readPdf(const QString& path);

/// What the scripted desk was asked to print.
struct Printout {
    QString layout;
    bool previewed;
    QString path; ///< of a PDF file that lives as long as the desk

    Pdf read() const { return readPdf(path); }
};

} // namespace tolvenar::test
