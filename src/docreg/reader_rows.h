#pragma once

#include "docreg/sign_off.h"

#include <QAbstractTableModel>

#include <map>

namespace tolvenar::docreg {

/// The rows of the reader grid (`mrvs_ybryqzzk`). A blank row takes no memory, however many are offered.
class ReaderRows : public QAbstractTableModel {
public:
    enum Column { Name, Date, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    /// These readers, then blank rows until there are `leastRows`.
    void reset(const Readers& readers, int leastRows);
    /// Those who have a name. Refuses a date that is none, naming its row.
    Readers readers() const;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : count_; }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : ColumnCount;
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    int count_ = 0;
    /// As typed, so that a wrong date is still there to be corrected.
    std::map<int, std::array<QString, ColumnCount>> filled_;
    /// The readers as they were shown, whose dates stay as stored while their cells are not changed.
    std::map<int, Reader> shown_;
};

} // namespace tolvenar::docreg
