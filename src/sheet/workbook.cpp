/*
 * Collects the contents and looks of one sheet, and works out cells and rows only when asked.
 * Styles, frames and merges are kept as ranges in order of arrival, so a large block costs one
 * entry. Methods that take a Range pass it to cover(), which keeps the row and column counts large
 * enough for stylesOf() to index by column.
 */
#include "sheet/workbook.h"

#include <cctype>

namespace tolvenar::sheet {
namespace {

/// Reads a name such as "AB12" and leaves `name` after it.
void readPlace(const char*& name, int& row, int& column)
{
    // Letters count in base 26 with A as 1, so "AB12" gives column 1 * 26 + 2 = 28 and row 12.
    row = column = 0;
    for (; std::isupper(*name); ++name)
        column = column * 26 + (*name - 'A' + 1);
    for (; std::isdigit(*name); ++name)
        row = row * 10 + (*name - '0');
}

bool spansRow(const Range& range, int row)
{
    return range.top <= row && row <= range.bottom;
}

} // namespace

Range::Range(const char* name)
{
    readPlace(name, top, left);
    bottom = top;
    right = left;
    // "A1:T1" ends with right = 20; a name without a colon stays a single cell.
    if (*name == ':')
        readPlace(++name, bottom, right);
}

void Workbook::set(const Range& range, const QString& text)
{
    cover(range);
    // Only the top left cell holds the text; text() gives an empty string for the rest of a merge.
    texts_[{range.top, range.left}] = text;
    if (range.bottom > range.top || range.right > range.left)
        merges_.push_back(range);
}

void Workbook::stream(const Range& range, Source source)
{
    cover(range);
    streams_.emplace_back(range, std::move(source));
}

void Workbook::style(const Range& range, const Style& style)
{
    cover(range);
    styles_.emplace_back(range, style);
}

void Workbook::frame(const Range& range)
{
    cover(range);
    frames_.push_back(range);
}

void Workbook::setColumnWidths(int first, int last, double width)
{
    // Both ends are included. Unlike heights, which can raise rowCount_, widths leave columnCount_
    // alone.
    for (int column = first; column <= last; ++column)
        widths_[column] = width;
}

void Workbook::setRowHeights(int first, int last, double centimetres)
{
    constexpr double centimetresPerPoint = 0.035;
    rowCount_ = std::max(rowCount_, last);
    // 0.7 cm becomes 0.7 / 0.035 = 20 points.
    heights_.push_back({first, last, centimetres / centimetresPerPoint});
}

QString Workbook::text(int row, int column) const
{
    // Streams go before single texts, and the first one covering the cell answers. For a range
    // starting at row 3, row 5 is asked for as 2.
    for (const auto& [range, source] : streams_) {
        if (spansRow(range, row) && range.left <= column && column <= range.right)
            return source(row - range.top, column - range.left);
    }
    const auto found = texts_.find({row, column});
    return found == texts_.end() ? QString() : found->second;
}

std::vector<Style> Workbook::stylesOf(int row) const
{
    std::vector<Style> styles(columnCount_);
    for (const auto& [range, style] : styles_) {
        // Columns count from 1 and the vector from 0: columns 2 to 4 fill indices 1 to 3.
        if (spansRow(range, row))
            std::fill(styles.begin() + range.left - 1, styles.begin() + range.right, style);
    }
    // Frames come after all styles, so a style given later than a frame does not wipe out its
    // heavy edges.
    for (const Range& range : frames_) {
        if (!spansRow(range, row))
            continue;
        styles[range.left - 1].left = styles[range.right - 1].right = Border::Heavy;
        for (int column = range.left; column <= range.right; ++column) {
            if (row == range.top)
                styles[column - 1].top = Border::Heavy;
            if (row == range.bottom)
                styles[column - 1].bottom = Border::Heavy;
        }
    }
    // Excel and LibreOffice draw a merge's edges from the cells along them, and other readers take them
    // from its first cell; so that cell carries them too, where they are hidden anyway.
    for (const Range& merge : merges_) {
        if (merge.top != row)
            continue;
        Style& first = styles[merge.left - 1];
        first.right = styles[merge.right - 1].right;
        // For a merge A1:C2, A1 takes its right edge from C1 and its bottom edge from A2. The
        // recursion ends because it only ever asks for a lower row of the sheet.
        if (merge.bottom > merge.top)
            first.bottom = stylesOf(merge.bottom)[merge.left - 1].bottom;
    }
    return styles;
}

double Workbook::rowHeight(int row) const
{
    double points = 0;
    for (const Height& height : heights_) {
        if (height.first <= row && row <= height.last)
            points = height.points;
    }
    return points;
}

void Workbook::cover(const Range& range)
{
    // Row or column 0 would make stylesOf() index before the start of its vector.
    Q_ASSERT(range.top >= 1 && range.left >= 1);
    rowCount_ = std::max(rowCount_, range.bottom);
    columnCount_ = std::max(columnCount_, range.right);
}

} // namespace tolvenar::sheet
