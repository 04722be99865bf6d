/*
 * Routes the action of a chosen tree node to one overload of perform, picked by the type it holds;
 * a search returns through finishSearch.
 */
#pragma once

#include "browse/browse_frame.h"
#include "browse/tree_nodes.h"

namespace tolvenar::browse {

class SearchPanel;
class SelectionTree;

/// Browsing by the selection tree and its search panel.
class BrowseScreen : public BrowseFrame {
public:
    explicit BrowseScreen(const ui::Context& context);

private:
    void nodeChosen(const NodeAction& action);
    // Adds nothing, but nodeChosen has by then dropped the old selection.
    void perform(std::monostate) {}
    void perform(const Query& query) { select(query); }
    void perform(const ValueQuery& value);
    void perform(const Search& search);
    void perform(const ItemSearch& search);
    void perform(ShowOverview);
    void finishSearch(const Query& query);

    SelectionTree* tree_;
    SearchPanel* searchPanel_;
    QWidget* searchOverlay_;
};

} // namespace tolvenar::browse
