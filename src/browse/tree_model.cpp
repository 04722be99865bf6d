/*
 * Serves the selections to Qt's views as a tree, and lists a node's values only when a view asks
 * for them. Fixed nodes become branches at construction; value rows have no branch and are
 * answered by the ValueNodes of the branch above. An index therefore points to the branch above
 * it, and its row picks the child or value there.
 */
#include "browse/tree_model.h"

namespace tolvenar::browse {

/// A node's place in the tree, and its values once they have been listed.
struct TreeModel::Branch {
    Branch(const Node& node, Branch* above, int row) : node(node), above(above), row(row)
    {
        for (const Node& child : node.children)
            children.push_back(std::make_unique<Branch>(child, this, int(children.size())));
    }

    // Refers into the model's own top_, so those nodes must stay in place while the branches
    // exist.
    const Node& node;
    Branch* above;
    int row;
    std::vector<std::unique_ptr<Branch>> children;
    // Empty until canFetchMore() first needs the answer, which is then kept.
    std::optional<bool> hasValues;
    std::optional<ValueNodes> values;
};

TreeModel::TreeModel(const dbf::Table& employees, QObject* parent)
    : QAbstractItemModel(parent), employees_(employees), top_{.children = treeNodes(employees)},
      root_(std::make_unique<Branch>(top_, nullptr, 0))
{
}

// Defined here because the unique_ptr to Branch needs the complete type to delete it.
TreeModel::~TreeModel() = default;

TreeModel::Branch& TreeModel::branchAbove(const QModelIndex& index)
{
    return *static_cast<Branch*>(index.internalPointer());
}

// The root for an invalid index, and null for a value row, which callers then look up in
// branchAbove().
TreeModel::Branch* TreeModel::branchAt(const QModelIndex& index) const
{
    if (!index.isValid())
        return root_.get();
    const Branch& above = branchAbove(index);
    return above.values ? nullptr : above.children[index.row()].get();
}

NodeAction TreeModel::action(const QModelIndex& index) const
{
    const Branch* branch = branchAt(index);
    return branch ? branch->node.action : branchAbove(index).values->action(index.row());
}

NodeIcons TreeModel::icons(const QModelIndex& index) const
{
    const Branch* branch = branchAt(index);
    return branch ? branch->node.icons : branchAbove(index).values->icons(index.row());
}

QModelIndex TreeModel::index(int row, int column, const QModelIndex& parent) const
{
    // hasIndex() fails below a value row, whose row count is 0, so no index is made with a null
    // branch.
    return hasIndex(row, column, parent) ? createIndex(row, column, branchAt(parent)) : QModelIndex();
}

QModelIndex TreeModel::parent(const QModelIndex& index) const
{
    if (!index.isValid())
        return {};
    const Branch& branch = branchAbove(index);
    // The parent's index has to carry the branch above the parent. The root has none, so top-level
    // rows get an invalid parent.
    return branch.above ? createIndex(branch.row, 0, branch.above) : QModelIndex();
}

int TreeModel::rowCount(const QModelIndex& parent) const
{
    const Branch* branch = branchAt(parent);
    if (!branch)
        return 0;
    return branch->values ? branch->values->count() : int(branch->children.size());
}

bool TreeModel::hasChildren(const QModelIndex& parent) const
{
    // A node whose values are not listed yet must count as having children, or the view would not
    // let it be expanded.
    return rowCount(parent) > 0 || canFetchMore(parent);
}

bool TreeModel::canFetchMore(const QModelIndex& parent) const
{
    Branch* branch = branchAt(parent);
    if (!branch || !branch->node.values || branch->values)
        return false;
    if (!branch->hasValues)
        branch->hasValues = ValueNodes::existIn(employees_, *branch->node.values);
    return *branch->hasValues;
}

void TreeModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    Branch* branch = branchAt(parent);
    // The count is needed to announce the rows, 0 to 4 for five values, but rowCount() may change
    // only after beginInsertRows(), so the list is stored between the two calls.
    ValueNodes values(employees_, *branch->node.values);
    beginInsertRows(parent, 0, values.count() - 1);
    branch->values = std::move(values);
    endInsertRows();
}

QVariant TreeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    const Branch* branch = branchAt(index);
    return branch ? branch->node.caption : branchAbove(index).values->caption(index.row());
}

} // namespace tolvenar::browse
