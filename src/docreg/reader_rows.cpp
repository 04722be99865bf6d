/*
 * Holds the cells of the reader grid as text and turns them back into readers. reset() fills both
 * maps, while setData() changes filled_ alone, so readers() can compare the two to tell an
 * untouched date from a changed one. A wrong date is accepted during editing and refused in
 * readers(), so callers must expect a FieldRefusal there.
 */
#include "docreg/reader_rows.h"

#include "core/dates.h"
#include "docreg/document.h"

namespace tolvenar::docreg {

void ReaderRows::reset(const Readers& readers, int leastRows)
{
    beginResetModel();
    filled_.clear();
    shown_.clear();
    for (int row = 0; const Reader& reader : readers) {
        shown_[row] = reader;
        filled_[row++] = {reader.name, reader.dateShown()};
    }
    count_ = std::max(int(readers.size()), leastRows);
    endResetModel();
}

Readers ReaderRows::readers() const
{
    Readers readers;
    for (const auto& [row, cells] : filled_) {
        // A row without a name is dropped, together with any date in it.
        if (cells[Name].isEmpty())
            continue;
        // A date shown as it was stored is kept, also one that may not be typed.
        if (const auto shown = shown_.find(row);
            shown != shown_.end() && !cells[Date].isEmpty() && cells[Date] == shown->second.dateShown()) {
            // The stored date and unreadDate are taken over without parsing the cell, even if the
            // name in that row has changed.
            readers.push_back({cells[Name], shown->second.date, shown->second.unreadDate});
            continue;
        }
        const TypedDate typed = readTypedDate(cells[Date]);
        if (!typed.isDate() && !typed.isBlank()) {
            throw FieldRefusal(column_names::signOff,
                               dateRefusal(u"第%1行%2的阅办日期"_s.arg(QString::number(row + 1), cells[Name]),
                                           cells[Date], typed.kind) +
                                   u'！');
        }
        readers.push_back({cells[Name], typed.date});
    }
    return readers;
}

Qt::ItemFlags ReaderRows::flags(const QModelIndex& index) const
{
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

QVariant ReaderRows::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    return section == Name ? u"阅办人员"_s : u"阅办日期"_s;
}

QVariant ReaderRows::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    const auto found = filled_.find(index.row());
    // A row missing from the map reads as blank; looking it up must not create it.
    return found == filled_.end() ? QString() : found->second[index.column()];
}

bool ReaderRows::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid())
        return false;
    const QString text = trimmed(value.toString());
    const TypedDate typed = index.column() == Date ? readTypedDate(text) : TypedDate{};
    // operator[] adds the row at its first edit. A recognised date is rewritten by dateText();
    // other text stays for readers() to judge.
    filled_[index.row()][index.column()] = typed.isDate() ? dateText(typed.date) : text;
    emit dataChanged(index, index);
    return true;
}

} // namespace tolvenar::docreg
