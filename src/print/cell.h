#pragma once

#include "print/page.h"

namespace tolvenar::print {

enum class Align : char {
    Centre,
    Left,
    Right,
    TopLeft, ///< for a box of running text
};

/// A box of a form or table. Its text is never clipped: it wraps, makes its row higher, and at the foot
/// of the page goes on on the next.
struct Cell {
    QString text;
    int columns = 1; ///< how many it spans
    int rows = 1;
    Align align = Align::Centre;
    Font font;
    bool isCaption = false; ///< a caption is said again when its row goes on on the next page
    QString photo;
    QSizeF photoSize{0, 0};
    double indent = 0; ///< further room at both sides of the text

    Cell& sized(double points)
    {
        font.size = points;
        return *this;
    }
    Cell& aligned(Align how)
    {
        align = how;
        return *this;
    }
    Cell& indented(double millimetres)
    {
        indent = millimetres;
        return *this;
    }
};

inline Cell caption(const QString& text, int columns = 1, int rows = 1)
{
    return {text, columns, rows, Align::Centre, {Face::Hei, 10}, true};
}

inline Cell value(const QString& text, int columns = 1, int rows = 1)
{
    return {text, columns, rows};
}

/// A value of several lines, set from the top left.
inline Cell prose(const QString& text, int columns = 1, int rows = 1)
{
    return {text, columns, rows, Align::TopLeft};
}

/// A picture that fills exactly `size`, trimmed evenly where its shape differs. With no path the box
/// says "照片", for one to be pasted in.
inline Cell photo(const QString& path, QSizeF size, int columns = 1, int rows = 1)
{
    return {path.isEmpty() ? u"照片"_s : QString(), columns, rows, Align::Centre, {}, false, path, size};
}

/// Its cells take, from the left, the columns that no cell of a row above reaches into.
struct Row {
    double height; ///< at least
    std::vector<Cell> cells;
    bool stretches = false; ///< shares with others of its kind what the form leaves of the page
};

using Rows = std::vector<Row>;

/// The widths of columns, as shares of the page's body. Millimetres that add up to it stay millimetres.
using Widths = std::vector<double>;

} // namespace tolvenar::print
