#pragma once

#include "print/cell.h"

namespace tolvenar::print {

/// Rows of cells with their texts broken into lines, waiting to be put on pages from the top.
/// Layouts reach it through Flow.
class Grid {
public:
    enum class Kind {
        Form,    ///< ruled within a heavier frame; a text shrinks a little where that keeps its box in shape
        Table,   ///< ruled; every text keeps its size
        Unruled, ///< as a table, without lines or padding at the sides
    };

    Grid(Kind kind, const QRectF& body, const Widths& widths, const Rows& rows);

    bool isEmpty() const { return rows_.empty(); }
    /// Makes the stretching rows fill `room`, with smaller type if only that saves a further page.
    void stretchTo(double room);
    /// Moves as much as `room` holds to the page and returns its height. With `mustAdvance` that is at
    /// least a line.
    double place(Page& page, double top, double room, bool mustAdvance);

private:
    struct Box {
        Cell cell;
        int row;
        double left;
        double width;
        Font font;
        QStringList lines;

        int endRow() const { return row + cell.rows; }
        double neededHeight() const;
    };
    struct Track {
        double minimum;
        bool stretches;
        double height = 0;
    };

    double padding(const Box& box) const;
    void typeset(Box& box, double scale) const;
    void shrinkToFit(Box& box) const;
    bool stretches(const Box& box) const { return rows_[box.endRow() - 1].stretches; }
    void measure();
    double heightOf(int row, int endRow) const;
    int endOfBand(int row) const;
    std::pair<int, double> cutFor(double room, bool mustAdvance) const;
    void draw(Box& box, Page& page, const QRectF& rect, bool isCut) const;

    Kind kind_;
    QRectF body_;
    std::vector<Track> rows_;
    std::vector<Box> boxes_; ///< by row
};

} // namespace tolvenar::print
