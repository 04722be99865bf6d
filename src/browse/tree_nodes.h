#pragma once

#include "browse/search.h"

namespace tolvenar::browse {

/// Two entries of the tree's image list.
struct NodeIcons {
    int normal;
    int selected;
};

/// Selects those who had a value when the tree was built, and nothing at all once nobody has it.
struct ValueQuery {
    Query query;
};

/// Searches a user item in the way that suits its kind at the time of the click.
struct ItemSearch {
    QString item;
};

struct ShowOverview {};

/// What a click on a node does, beyond clearing the screen.
using NodeAction = std::variant<std::monostate, Query, ValueQuery, Search, ItemSearch, ShowOverview>;

/// The children of a node that come from the data. They are listed only when the node opens.
struct ValueSource {
    enum Kind { DistinctValues, Employees };

    Kind kind;
    int column;
    NodeIcons icons;
    bool randomIcons = false;
    bool outlastsValue = false; ///< a node still selects, and finds nobody, once its value has gone
};

struct Node {
    QString caption;
    NodeIcons icons;
    NodeAction action;
    std::vector<Node> children;
    std::optional<ValueSource> values; ///< in place of `children`
};

/// Whether the employee table has this item.
bool bdzdyw(const dbf::Table& employees, QStringView item);

/// The roots of the selection tree. Only the table's columns are read.
std::vector<Node> treeNodes(const dbf::Table& employees);

/// The value nodes under one node.
class ValueNodes {
public:
    ValueNodes(dbf::Table employees, ValueSource source);

    /// Stops at the first value.
    static bool existIn(const dbf::Table& employees, ValueSource source);

    int count() const;
    QString caption(int index) const;
    NodeIcons icons(int index) const;
    NodeAction action(int index) const;

private:
    dbf::Table employees_;
    ValueSource source_;
    QStringList values_; ///< of DistinctValues
    dbf::Rows rows_;     ///< of Employees
    std::vector<NodeIcons> drawnIcons_;
};

} // namespace tolvenar::browse
