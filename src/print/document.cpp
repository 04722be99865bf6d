/*
 * Composes every part once to learn its page count, then serves single pages from the one part in
 * memory, composing another when a page outside it is asked for.
 */
#include "print/document.h"

#include <algorithm>

namespace tolvenar::print {

Document::Document(QStringView layout, const QString& title, const Paper& paper,
                   const std::function<void(Flow&)>& compose)
    : Document(layout, title, paper, 1, [&compose](Flow& flow, int) { compose(flow); })
{
    // The wrapper refers to the caller's `compose`, which may be gone after construction. The only
    // part stays loaded, so it isn't needed again.
    compose_ = nullptr;
}

Document::Document(QStringView layout, const QString& title, const Paper& paper, int parts,
                   ComposePart compose, const Progress& progress)
    : layout_(layout.toString()), title_(title), paper_(paper), compose_(std::move(compose))
{
    for (int part = 0; part < parts; ++part) {
        load(part);
        firstPages_.push_back(firstPages_.back() + int(loadedPages_.size()));
        progress(part + 1, parts);
    }
}

Page Document::page(int index) const
{
    // Parts of 2, 3 and 1 pages give firstPages_ 0, 2, 5, 6. Index 4 lies below the 5, hence in
    // part 1, as its page 2.
    const int part = int(std::ranges::upper_bound(firstPages_, index) - firstPages_.begin()) - 1;
    if (part != loadedPart_)
        load(part);
    return loadedPages_.at(index - firstPages_[part]);
}

void Document::load(int part) const
{
    Flow flow(paper_);
    compose_(flow, part);
    loadedPages_ = std::move(flow).finish();
    loadedPart_ = part;
}

} // namespace tolvenar::print
