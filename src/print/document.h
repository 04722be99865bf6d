#pragma once

#include "core/progress.h"
#include "print/flow.h"

namespace tolvenar::print {

/// A named layout, filled with its values and broken into pages. Hand it to Desk::print():
///
///     return Document(u"yggswjdy", title, a4, [&](Flow& flow) {
///         flow.heading(title, unitLine);
///         flow.text(report);
///     });
class Document {
public:
    using ComposePart = std::function<void(Flow&, int part)>;

    /// `title` names the print job, the preview and the PDF file. `compose` is called once, here.
    Document(QStringView layout, const QString& title, const Paper& paper,
             const std::function<void(Flow&)>& compose);
    /// For many parts that each begin a page, such as a sheet for each employee. Only one is kept in memory,
    /// so `compose` is called again later and must own what it needs.
    Document(QStringView layout, const QString& title, const Paper& paper, int parts, ComposePart compose,
             const Progress& progress = {});

    const QString& layout() const { return layout_; }
    const QString& title() const { return title_; }
    const Paper& paper() const { return paper_; }
    int pageCount() const { return firstPages_.back(); }
    Page page(int index) const;

private:
    void load(int part) const;

    QString layout_;
    QString title_;
    Paper paper_;
    ComposePart compose_;
    std::vector<int> firstPages_{0}; ///< of each part, then the count of all
    mutable int loadedPart_ = -1;
    mutable std::vector<Page> loadedPages_;
};

} // namespace tolvenar::print
