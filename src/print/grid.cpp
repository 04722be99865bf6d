/*
 * Lays cells out as boxes of wrapped lines, derives row heights from them, and deals the rows out
 * to pages from the top. The constructor assigns columns and typesets; stretchTo() may then adjust
 * a form to its page before place() is called until the grid is empty. In place(), cutFor()
 * decides how much goes, draw() takes the drawn content out of the boxes, and the remaining rows
 * are renumbered from 0. Heights follow from lines and row minimums, so measure() must run after
 * either changes.
 */
#include "print/grid.h"

#include "core/errors.h"
#include "print/typesetting.h"

#include <algorithm>
#include <numeric>

namespace tolvenar::print {
namespace {

constexpr double verticalPadding = 0.5;
constexpr double prosePadding = 1.5;
constexpr double photoPadding = 1;
constexpr double ruleThickness = 0.18;
constexpr double frameThickness = 0.45;
constexpr double shrinkSteps[] = {0.92, 0.84, 0.76};
/// A row is not cut for less than this, and any type we use has room for a line in it.
constexpr double smallestSlice = 14;
// Absorbs rounding in sums of heights, so that a row which fits exactly is not cut or shrunk.
constexpr double tolerance = 1e-6;

double paddingAbove(const Cell& cell)
{
    return cell.align == Align::TopLeft ? prosePadding : verticalPadding;
}

} // namespace

double Grid::Box::neededHeight() const
{
    // Text and photo share the box, so the larger need counts rather than the sum. Even without a
    // photo the second term asks for 2 mm.
    return std::max(double(lines.size()) * lineHeight(font) + 2 * paddingAbove(cell),
                    cell.photoSize.height() + 2 * photoPadding);
}

Grid::Grid(Kind kind, const QRectF& body, const Widths& widths, const Rows& rows) : kind_(kind), body_(body)
{
    // Widths of 1 and 3 on a body of 178 mm give a scale of 44.5 and columns of 44.5 and 133.5 mm.
    const double scale = body.width() / std::accumulate(widths.begin(), widths.end(), 0.0);
    std::vector<double> edges{body.left()};
    for (const double width : widths)
        edges.push_back(edges.back() + width * scale);

    // For each column, the first row in which it is free again. A cell over two rows in column 0
    // of row 0 sets it to 2, so the first cell of row 1 moves on to column 1.
    std::vector<int> takenUntil(widths.size(), 0);
    for (int row = 0; row < std::ssize(rows); ++row) {
        rows_.push_back({rows[row].height, rows[row].stretches});
        int column = 0;
        for (const Cell& cell : rows[row].cells) {
            while (column < std::ssize(widths) && takenUntil[column] > row)
                ++column;
            const int end = column + cell.columns;
            if (end > std::ssize(widths) || row + cell.rows > std::ssize(rows))
                throw Failure(u"A cell of row %1 reaches out of its form"_s.arg(row));
            boxes_.push_back({cell, row, edges[column], edges[end] - edges[column]});
            // Also marks the columns as taken for this row, which is what moves the next cell to
            // the right. That works only if a cell spans at least one row.
            std::fill(takenUntil.begin() + column, takenUntil.begin() + end, row + cell.rows);
        }
    }

    // A second pass, because shrinking and stretching look at the last row a box reaches, and that
    // must exist by now.
    for (Box& box : boxes_) {
        typeset(box, 1);
        if (kind == Kind::Form && !stretches(box))
            shrinkToFit(box);
    }
    measure();
}

double Grid::padding(const Box& box) const
{
    return (kind_ == Kind::Unruled ? 0 : 1.2) + box.cell.indent;
}

void Grid::typeset(Box& box, double scale) const
{
    // Scales the cell's own size, not the box's current one, so successive steps do not multiply.
    box.font = {box.cell.font.face, box.cell.font.size * scale};
    box.lines = wrap(box.cell.text, box.font, box.width - 2 * padding(box));
    if (box.cell.isCaption && box.lines.size() > 1) {
        // Lines of even length, rather than one character left over for the last.
        const double even = textWidth(box.cell.text, box.font) / double(box.lines.size()) +
                            0.9 * box.font.size * millimetresPerPoint;
        // Seven full-width characters where six fit would break as 6 and 1. Their mean of 3.5 plus
        // 0.9 allows 4.4, which gives 4 and 3.
        const QStringList balanced =
            wrap(box.cell.text, box.font, std::min(even, box.width - 2 * padding(box)));
        // The narrower width can cost a further line; then the first breaking stays.
        if (balanced.size() == box.lines.size())
            box.lines = balanced;
    }
}

// Tries full size, then 0.92, 0.84 and 0.76, and stops at the first that fits the minimum height
// of the rows spanned. If none does, running text returns to full size and other text to 0.84.
void Grid::shrinkToFit(Box& box) const
{
    double room = tolerance;
    // Adds up the minimums because the constructor calls this before measure() has set any
    // heights.
    for (int row = box.row; row < box.endRow(); ++row)
        room += rows_[row].minimum;
    for (const double scale : shrinkSteps) {
        if (box.neededHeight() <= room)
            return;
        typeset(box, scale);
    }
    // What needs a higher row in any case may as well be easy to read.
    if (box.neededHeight() > room)
        typeset(box, box.cell.align == Align::TopLeft ? 1 : shrinkSteps[1]);
}

// Starts again from the minimums, so it can be repeated, but it also discards the heights that
// stretchTo() shared out.
void Grid::measure()
{
    for (Track& row : rows_)
        row.height = row.minimum;
    // Boxes that span rows come last, and add what they still lack to their last row.
    for (const bool spanning : {false, true}) {
        for (const Box& box : boxes_) {
            if (spanning == (box.cell.rows > 1)) {
                // A box that needs 30 mm over rows of 10 and 12 adds 8 to the second. Single rows
                // must be final before this, or the spanning box would add too much.
                rows_[box.endRow() - 1].height +=
                    std::max(0.0, box.neededHeight() - heightOf(box.row, box.endRow()));
            }
        }
    }
}

double Grid::heightOf(int row, int endRow) const
{
    return std::accumulate(rows_.begin() + row, rows_.begin() + endRow, 0.0,
                           [](double sum, const Track& track) { return sum + track.height; });
}

void Grid::stretchTo(double room)
{
    const auto spare = [&] { return room - heightOf(0, int(rows_.size())); };
    const auto scaleTo = [&](double scale) {
        for (Box& box : boxes_) {
            if (stretches(box) && !box.cell.isCaption)
                typeset(box, scale);
        }
        measure();
    };
    // Shrinks only as far as needed: once the rows fit, the remaining steps change nothing.
    for (const double scale : shrinkSteps) {
        if (spare() < 0)
            scaleTo(scale);
    }
    // If the smallest type does not save the page either, the text returns to full size and the
    // form runs on to another page.
    if (spare() < 0)
        return scaleTo(1);

    // The highest rows keep their height as long as it exceeds an equal share; the others level out.
    std::vector<Track*> stretching;
    double shared = spare();
    for (Track& row : rows_) {
        if (row.stretches) {
            stretching.push_back(&row);
            shared += row.height;
        }
    }
    std::ranges::sort(stretching, std::greater(), &Track::height);
    // Rows of 50, 20 and 10 with 40 to spare share 120. The first exceeds its third of 40 and
    // keeps 50; the other two get 35 each of the remaining 70.
    for (size_t index = 0; index < stretching.size(); ++index) {
        Track& row = *stretching[index];
        row.height = std::max(row.height, shared / double(stretching.size() - index));
        shared -= row.height;
    }
}

/// A band is a run of rows that spanning cells tie together.
int Grid::endOfBand(int row) const
{
    // One pass is enough because boxes_ is ordered by row: a box in row 0 that reaches into row 1
    // has moved `end` before the boxes of row 1 are looked at.
    int end = row + 1;
    for (const Box& box : boxes_) {
        if (box.row >= row && box.row < end)
            end = std::max(end, box.endRow());
    }
    return end;
}

/// How many rows go on the page whole, and how much of the next.
std::pair<int, double> Grid::cutFor(double room, bool mustAdvance) const
{
    int row = 0;
    for (; row < std::ssize(rows_); row = endOfBand(row)) {
        const double band = heightOf(row, endOfBand(row));
        if (band <= room + tolerance) {
            room -= band;
            continue;
        }
        const bool isFirst = mustAdvance && row == 0;
        // A band of up to a third of the body moves to the next page uncut, 88 mm on upright A4.
        // At the top of a fresh page moving would not help, so there it is cut.
        if (!isFirst && band <= body_.height() / 3)
            return {row, 0};
        for (; rows_[row].height <= room; ++row)
            room -= rows_[row].height;
        // Promises at least a slice even if the room is smaller, so that the caller's loop comes
        // to an end.
        if (mustAdvance && row == 0)
            return {row, std::max(room, smallestSlice)};
        return {row, room >= smallestSlice ? room : 0};
    }
    return {row, 0};
}

double Grid::place(Page& page, double top, double room, bool mustAdvance)
{
    const auto [wholeRows, slice] = cutFor(room, mustAdvance);
    const double height = heightOf(0, wholeRows) + slice;
    // Nothing fits: the grid is left as it was, and the caller can try again on a new page.
    if (height <= 0)
        return 0;

    std::vector<Box> rest;
    for (Box& box : boxes_) {
        const double above = heightOf(0, box.row);
        // True for boxes that go on past the whole rows and also for those that lie entirely after
        // them; the latter are kept without being drawn.
        const bool isCut = box.endRow() > wholeRows;
        if (box.row < wholeRows || (box.row == wholeRows && slice > 0)) {
            const double own = isCut ? height - above : heightOf(box.row, box.endRow());
            draw(box, page, {box.left, top + above, box.width, own}, isCut);
        }
        if (isCut) {
            // Uses the old row, so it must come before the renumbering. A box in rows 1 to 3 with
            // two whole rows placed keeps 2 rows and starts at row 0.
            box.cell.rows = box.endRow() - std::max(box.row, wholeRows);
            box.row = std::max(box.row - wholeRows, 0);
            rest.push_back(std::move(box));
        }
    }
    if (kind_ == Kind::Form)
        page.boxes.push_back({{body_.left(), top, body_.width(), height}, frameThickness});

    boxes_ = std::move(rest);
    rows_.erase(rows_.begin(), rows_.begin() + wholeRows);
    // The cut row still owes the rest of its minimum: 40 mm less a slice of 25 leaves 15. It never
    // falls below 7.
    if (slice > 0)
        rows_.front().minimum = std::max(rows_.front().minimum - slice, smallestSlice / 2);
    measure();
    return height;
}

/// Of a box that is cut, it leaves behind what is still to be drawn.
void Grid::draw(Box& box, Page& page, const QRectF& rect, bool isCut) const
{
    if (kind_ != Kind::Unruled)
        page.boxes.push_back({rect, ruleThickness});
    // A photo goes on the first piece high enough for it. Its path and size are then cleared, so
    // later pieces neither draw it again nor reserve height for it; until then it keeps its claim.
    if (QRectF frame({}, box.cell.photoSize); frame.height() <= rect.height()) {
        frame.moveCenter(rect.center());
        if (!box.cell.photo.isEmpty())
            page.photos.push_back({frame, std::exchange(box.cell.photo, {})});
        box.cell.photoSize = {0, 0};
    }

    const double pitch = lineHeight(box.font);
    const auto fitting = qsizetype(std::max(0.0, rect.height() - 2 * paddingAbove(box.cell)) / pitch);
    // A box that is not cut draws all its lines, so rounding in `fitting` cannot drop the last
    // one.
    const qsizetype count = isCut ? std::min(fitting, box.lines.size()) : box.lines.size();
    const Align align = box.cell.align;
    double y =
        rect.top() + (align == Align::TopLeft ? prosePadding : (rect.height() - double(count) * pitch) / 2);
    for (const QString& line : box.lines.first(count)) {
        const double spare = rect.width() - 2 * padding(box) - textWidth(line, box.font);
        const double indent = align == Align::Centre ? spare / 2 : align == Align::Right ? spare : 0;
        page.lines.push_back({{rect.left() + padding(box) + indent, y}, line, box.font});
        y += pitch;
    }
    // A caption drawn in full keeps its lines for the next page. One that was only partly drawn
    // goes on where it stopped, like any other text.
    if (!box.cell.isCaption || count < box.lines.size())
        box.lines.remove(0, count);
}

} // namespace tolvenar::print
