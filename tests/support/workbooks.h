#pragma once

#include "core/text.h"

#include <QMap>

namespace tolvenar::test {

/// The sheet "Sheet1" of an .xlsx file as openpyxl sees it. Cells are named like "B2".
struct Xlsx {
    QList<QStringList> rows; ///< a value that is not text comes as "<n>7" or "<f>=1+1"
    QStringList merges;      ///< "A1:T1", sorted
    /// Font, size, the two alignments, the borders left, right, top and bottom (- none, t thin, m medium),
    /// and "@" for the text format: "宋体 10 center distributed tttt @", "黑体 16 - - ----".
    QMap<QString, QString> styles;
    QList<double> widths;  ///< of each column, in whole characters
    QList<double> heights; ///< of each row in centimetres, to a tenth

    QString at(const char* cell) const;
    QString style(const char* cell) const { return styles.value(QString::fromLatin1(cell)); }
};

Xlsx readXlsx(const QString& path);

} // namespace tolvenar::test
