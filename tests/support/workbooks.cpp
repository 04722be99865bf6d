/*
 * Reads an .xlsx file back with Python's openpyxl, so that tests judge it by another program's
 * eyes. The script prints one JSON object, and readXlsx() unpacks its five entries into an Xlsx,
 * which at() then looks up by cell name.
 */
#include "support/workbooks.h"

#include "sheet/workbook.h"
#include "support/readers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tolvenar::test {

QString Xlsx::at(const char* cell) const
{
    // Cell positions count from 1 and the lists from 0, so "B2" is rows[1][1]. A cell outside the
    // sheet reads as empty text.
    const sheet::Range place(cell);
    return rows.value(place.top - 1).value(place.left - 1);
}

Xlsx readXlsx(const QString& path)
{
    // Column entries may cover a span, so each is spread over min to max; a column or row without
    // a set size gives 0. Widths lose their fraction. Heights come in points, and a factor of
    // 0.035 with rounding turns 17 points into 0.6 cm.
    const QString json = runPython(R"(
import json, openpyxl, sys
sheet = openpyxl.load_workbook(sys.argv[1])['Sheet1']
def text(c):
    return '' if c.value is None else c.value if c.data_type == 's' else f'<{c.data_type}>{c.value}'
def style(c):
    edges = ''.join((e and e.style or '-')[0] for e in (c.border.left, c.border.right, c.border.top, c.border.bottom))
    words = [c.font.name, f'{c.font.sz:g}', c.alignment.horizontal or '-', c.alignment.vertical or '-', edges]
    return ' '.join(words + ['@'] * (c.number_format == '@'))
widths = {i: int(d.width) for d in sheet.column_dimensions.values() for i in range(d.min, d.max + 1)}
print(json.dumps({
    'rows': [[text(c) for c in row] for row in sheet.rows],
    'merges': sorted(str(r) for r in sheet.merged_cells.ranges),
    'styles': {c.coordinate: style(c) for row in sheet.rows for c in row},
    'widths': [widths.get(i + 1, 0) for i in range(sheet.max_column)],
    'heights': [round((sheet.row_dimensions[i + 1].height or 0) * 0.035, 1) for i in range(sheet.max_row)]}))
)",
                                   {path});
    const QVariantMap seen = QJsonDocument::fromJson(json.toUtf8()).object().toVariantMap();
    Xlsx xlsx;
    for (const QVariant& row : seen[u"rows"_s].toList())
        xlsx.rows.append(row.toStringList());
    xlsx.merges = seen[u"merges"_s].toStringList();
    const QVariantMap styles = seen[u"styles"_s].toMap();
    for (const auto& [cell, style] : styles.asKeyValueRange())
        xlsx.styles.insert(cell, style.toString());
    for (const QVariant& width : seen[u"widths"_s].toList())
        xlsx.widths.append(width.toDouble());
    for (const QVariant& height : seen[u"heights"_s].toList())
        xlsx.heights.append(height.toDouble());
    return xlsx;
}

} // namespace tolvenar::test
