#pragma once

#include "core/text.h"

#include <functional>
#include <map>
#include <vector>

/// Rows and columns are counted from 1, as a spreadsheet shows them.
namespace tolvenar::sheet {

struct Range {
    int top;
    int left;
    int bottom;
    int right;

    Range(int row, int column) : Range(row, column, row, column) {}
    Range(int top, int left, int bottom, int right) : top(top), left(left), bottom(bottom), right(right) {}
    /// "B2" or "A1:T1"
    Range(const char* name);
};

enum class Face : char { Song, Hei };
enum class Horizontal : char { General, Left, Centre, Right };
/// Distributed text also wraps.
enum class Vertical : char { Bottom, Centre, Distributed };
enum class Border : char { None, Thin, Heavy };

struct Style {
    Face face = Face::Song;
    int size = 10;
    Horizontal horizontal = Horizontal::General;
    Vertical vertical = Vertical::Bottom;
    Border left = Border::None;
    Border right = Border::None;
    Border top = Border::None;
    Border bottom = Border::None;
    /// A text that looks like a number or a formula gets the format "@", so that it is still text after
    /// the clerk has edited it. Dates do without.
    bool guardsText = true;

    auto operator<=>(const Style&) const = default;
};

/// A cell of a grid: centred, and with a thin line on each side.
constexpr Style ruled(int size = 10, Vertical vertical = Vertical::Distributed)
{
    constexpr Border thin = Border::Thin;
    return {Face::Song, size, Horizontal::Centre, vertical, thin, thin, thin, thin};
}

/// A title across merged cells.
constexpr Style centredTitle(int size = 16)
{
    return {Face::Hei, size, Horizontal::Centre, Vertical::Centre};
}

/// How the sheet is printed: on A4, and by default scaled down to the width of a page.
struct PageSetUp {
    bool landscape = false;
    bool fitsWidth = true;
    int headingRows = 0; ///< so many rows from the top begin every page
};

/// A workbook of one sheet, as a plain value. Every cell holds text. Of several styles, widths or heights
/// given to one place, the last holds.
class Workbook {
public:
    /// The text at a place of a streamed range, counted from 0 within that range.
    using Source = std::function<QString(int row, int column)>;

    /// A range of several cells is merged.
    void set(const Range& range, const QString& text);
    void set(int row, int column, const QString& text) { set({row, column}, text); }
    /// For a large block: its texts are asked for row by row while the file is written, and never held.
    void stream(const Range& range, Source source);

    void style(const Range& range, const Style& style);
    /// Makes the outer edges of a range heavy.
    void frame(const Range& range);

    /// In characters.
    void setColumnWidth(int column, double width) { setColumnWidths(column, column, width); }
    void setColumnWidths(int first, int last, double width);
    void setRowHeight(int row, double centimetres) { setRowHeights(row, row, centimetres); }
    void setRowHeights(int first, int last, double centimetres);

    QString title; ///< among the file's properties
    PageSetUp page;

    int rowCount() const { return rowCount_; }
    int columnCount() const { return columnCount_; }
    QString text(int row, int column) const;
    /// Of each column of a row, the first at index 0.
    std::vector<Style> stylesOf(int row) const;
    /// In points; 0 when none was set.
    double rowHeight(int row) const;
    const std::map<int, double>& columnWidths() const { return widths_; }
    const std::vector<Range>& merges() const { return merges_; }

private:
    struct Height {
        int first;
        int last;
        double points;
    };

    void cover(const Range& range);

    std::map<std::pair<int, int>, QString> texts_;
    std::vector<std::pair<Range, Source>> streams_;
    std::vector<Range> merges_;
    std::vector<std::pair<Range, Style>> styles_;
    std::vector<Range> frames_;
    std::map<int, double> widths_;
    std::vector<Height> heights_;
    int rowCount_ = 0;
    int columnCount_ = 0;
};

} // namespace tolvenar::sheet
