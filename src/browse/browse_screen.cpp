/*
 * Answers each node chosen in the tree with a selection, a search or the overview. nodeChosen
 * first drops the current selection, then std::visit picks the perform overload for the action's
 * type. A search is only prepared there: its query arrives later, when the panel over the record
 * view reports confirmed and finishSearch runs.
 */
#include "browse/browse_screen.h"

#include "browse/outputs/output_buttons.h"
#include "browse/record_view.h"
#include "browse/search_panel.h"
#include "browse/selection_tree.h"
#include "overview/overview_screen.h"
#include "ui/workspace.h"

namespace tolvenar::browse {

using namespace ui;

BrowseScreen::BrowseScreen(const Context& context)
    : BrowseFrame(context, {"xianshixs", u"浏览资料", {}, true}),
      tree_(new SelectionTree(store().employees())), searchPanel_(new SearchPanel(context)),
      searchOverlay_(new Overlay(recordView(), "Container_zhezhao"))
{
    // The connections are made before layOut, because that call already shows everybody.
    fill(searchOverlay_, searchPanel_, screenMargin);
    on(tree_, &SelectionTree::chosen, &BrowseScreen::nodeChosen);
    on(searchPanel_, &SearchPanel::confirmed, &BrowseScreen::finishSearch);
    connect(this, &BrowseFrame::selectionWithdrawn, searchOverlay_, &QWidget::hide);
    addOutputs(context, *this, u"您确定将浏览结果按表格的格式进行打印吗？");
    layOut(tree_);
    tree_->setFocus();
}

void BrowseScreen::nodeChosen(const NodeAction& action)
{
    deselect();
    recordView()->closeItemOverflow();
    std::visit([this](const auto& chosen) { perform(chosen); }, action);
}

// A value that no employee has leaves no empty selection behind: deselect also takes away the
// condition line.
void BrowseScreen::perform(const ValueQuery& value)
{
    select(value.query);
    if (selection().rows.empty())
        deselect();
}

void BrowseScreen::perform(const Search& search)
{
    if (!bdzdyw(store().employees(), search.item))
        return;
    searchPanel_->begin(search);
    searchOverlay_->show();
    searchPanel_->setFocus();
}

// The node carries only an item's name, so the column is looked up among the present employees; a
// name not found does nothing.
void BrowseScreen::perform(const ItemSearch& search)
{
    const dbf::Table employees = store().employees();
    if (const std::optional<int> column = employees.findColumn(search.item))
        perform(searches::userItem(employees.column(*column)));
}

// A new overview is opened only when bringForward reports false.
void BrowseScreen::perform(ShowOverview)
{
    if (!workspace().bringForward(u"qirnxszosu"_s))
        workspace().open<overview::OverviewScreen>();
}

void BrowseScreen::finishSearch(const Query& query)
{
    tree_->setFocus();
    select(query);
}

} // namespace tolvenar::browse
