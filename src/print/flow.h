#pragma once

#include "print/cell.h"

#include <functional>

namespace tolvenar::print {

class Grid;

/// The page kit. A layout adds its blocks from the top down, and each goes on on further pages where it
/// must. Pages are numbered when there are several.
class Flow {
public:
    explicit Flow(const Paper& paper);

    /// A title over a line with a text at either end, such as the unit line and the date. It is repeated
    /// on every further page.
    void heading(const QString& title, const QString& left = {}, const QString& right = {});

    /// Says, above the heading of each page after the first, what is being continued.
    void markFurtherPages(const QString& text);

    /// A ruled form within a heavier frame. A text shrinks a little before it makes its row higher.
    void form(const Widths& widths, const Rows& rows);
    /// `head` begins the table on each page. `entry` gives the row, or the few rows, of each index.
    void table(const Widths& widths, const Rows& head, int count, const std::function<Rows(int)>& entry);
    /// Running text across the page.
    void text(const QString& text, Font font = {});
    void gap(double height) { y_ += height; }

    const QRectF& body() const { return body_; }
    double roomLeft() const { return body_.bottom() - y_; }

    std::vector<Page> finish() &&;

private:
    void add(Grid grid);
    void turnPage();

    QRectF body_;
    std::vector<Page> pages_{1};
    Page repeated_; ///< what each further page begins with
    double repeatedBottom_;
    double y_;
};

} // namespace tolvenar::print
