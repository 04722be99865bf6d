/*
 * Converts between a table row and a Document in both directions, led by the column description of
 * the kind. Columns are found by name, so their order in the table does not matter.
 */
#include "docreg/document.h"

namespace tolvenar::docreg {

using dbf::Type;

Document documentAt(Kind kind, const dbf::Table& table, int row)
{
    Document document{kind};
    for (const dbf::Column& column : describe(kind).columns) {
        const int index = table.columnIndex(column.name);
        switch (column.type) {
        // Not read, since writeDocument() stamps the row with a new time anyway.
        case Type::DateTime: break;
        case Type::Date: document.dates[column.name] = table.date(row, index); break;
        case Type::Number: document.texts[column.name] = QString::number(table.integer(row, index)); break;
        default: document.texts[column.name] = trimmed(table.text(row, index));
        }
    }
    return document;
}

void writeDocument(const Document& document, dbf::Table& table, int row, const QDateTime& now)
{
    for (const dbf::Column& column : describe(document.kind).columns) {
        const int index = table.columnIndex(column.name);
        switch (column.type) {
        // Cuts to whole seconds: 10:15:30.750 becomes 10:15:30.000.
        case Type::DateTime: table.setDateTime(row, index, now.addMSecs(-now.time().msec())); break;
        case Type::Date: table.setDate(row, index, document.dates.value(column.name)); break;
        case Type::Number:
            // A missing text or one that is no number is written as 0.
            table.setInteger(row, index, document.texts.value(column.name).toLongLong());
            break;
        default: table.setText(row, index, document.texts.value(column.name));
        }
    }
}

} // namespace tolvenar::docreg
