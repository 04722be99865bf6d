#pragma once

#include "core/errors.h"
#include "dbf/table.h"
#include "docreg/kinds.h"

#include <QHash>

namespace tolvenar::docreg {

/// What one slip holds, by column name.
struct Document {
    Kind kind;
    QHash<QString, QString> texts = {}; ///< trimmed; a number as its digits
    QHash<QString, QDate> dates = {};

    QString key() const { return texts.value(describe(kind).keyColumn); }
    QString title() const { return texts.value(column_names::title); }
};

Document documentAt(Kind kind, const dbf::Table& table, int row);

/// Writes every column of the row, with `now` as the processing time.
void writeDocument(const Document& document, dbf::Table& table, int row, const QDateTime& now);

/// A refusal that one field of the slip is to blame for, so that the clerk can be led there.
class FieldRefusal : public Refusal {
public:
    FieldRefusal(QString column, const QString& text) : Refusal(text), column_(std::move(column)) {}

    const QString& column() const { return column_; }

private:
    QString column_;
};

} // namespace tolvenar::docreg
