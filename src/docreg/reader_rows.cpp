#include "docreg/reader_rows.h"

#include "core/dates.h"
#include "docreg/document.h"

namespace tolvenar::docreg {

void ReaderRows::reset(const Readers& readers, int leastRows)
{
    beginResetModel();
    filled_.clear();
    for (int row = 0; const Reader& reader : readers)
        filled_[row++] = {reader.name, dateText(reader.date)};
    count_ = std::max(int(readers.size()), leastRows);
    endResetModel();
}

Readers ReaderRows::readers() const
{
    Readers readers;
    for (const auto& [row, cells] : filled_) {
        if (cells[Name].isEmpty())
            continue;
        const QDate date = parseDate(cells[Date]);
        if (!date.isValid() && !cells[Date].isEmpty()) {
            throw FieldRefusal(
                column_names::signOff,
                u"对不起，【%1】的阅办日期【%2】不正确！\n请按照2014.10.08的格式填写实际的日期。"_s.arg(
                    cells[Name], cells[Date]));
        }
        readers.push_back({cells[Name], date});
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
    return found == filled_.end() ? QString() : found->second[index.column()];
}

bool ReaderRows::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid())
        return false;
    const QString text = trimmed(value.toString());
    const QDate date = index.column() == Date ? parseDate(text) : QDate();
    filled_[index.row()][index.column()] = date.isValid() ? dateText(date) : text;
    emit dataChanged(index, index);
    return true;
}

} // namespace tolvenar::docreg
