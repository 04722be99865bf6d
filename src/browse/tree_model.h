#pragma once

#include "browse/tree_nodes.h"

#include <QAbstractItemModel>

namespace tolvenar::browse {

/// The selection tree over a snapshot of the employees. A node's values are listed when it first opens.
class TreeModel : public QAbstractItemModel {
public:
    TreeModel(const dbf::Table& employees, QObject* parent);
    ~TreeModel() override;

    NodeAction action(const QModelIndex& index) const;
    NodeIcons icons(const QModelIndex& index) const;

    QModelIndex index(int row, int column, const QModelIndex& parent) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent) const override;
    int columnCount(const QModelIndex&) const override { return 1; }
    bool hasChildren(const QModelIndex& parent) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    struct Branch;

    /// An index points to the branch above it, as a value node has nothing of its own to point to.
    static Branch& branchAbove(const QModelIndex& index);
    /// Null for a value node.
    Branch* branchAt(const QModelIndex& index) const;

    dbf::Table employees_;
    Node top_;
    std::unique_ptr<Branch> root_;
};

} // namespace tolvenar::browse
