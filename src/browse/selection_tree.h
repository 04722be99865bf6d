#pragma once

#include "browse/tree_nodes.h"

#include <QTreeView>

namespace tolvenar::browse {

class TreeModel;

/// The ready-made selections, as of the snapshot that the tree was built from.
class SelectionTree : public QTreeView {
    Q_OBJECT

public:
    explicit SelectionTree(const dbf::Table& employees);

    QSize sizeHint() const override;
    /// Wide enough for the top-level selections, whatever the scale of the display.
    QSize minimumSizeHint() const override;

signals:
    /// By a click, or by Enter.
    void chosen(const tolvenar::browse::NodeAction& action);

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void choose(const QModelIndex& index);

    TreeModel* model_;
    mutable int widestSelection_ = -1; ///< -1 until measured
};

} // namespace tolvenar::browse
