#pragma once

#include "core/text.h"

#include <QRectF>

#include <vector>

/// Places and lengths are in millimetres from the paper's top left corner; type sizes are in points.
namespace tolvenar::print {

struct Paper {
    double width;
    double height;
    double margin;

    constexpr Paper landscape() const { return {height, width, margin}; }
    QSizeF size() const { return {width, height}; }
    QRectF body() const { return {margin, margin, width - 2 * margin, height - 2 * margin}; }
};

inline constexpr Paper a4{210, 297, 16};
/// The size that Chinese printers and stationers call B5.
inline constexpr Paper b5{182, 257, 14};

inline constexpr QSizeF oneInchPhoto{25, 35};
inline constexpr QSizeF twoInchPhoto{35, 49};

enum class Face : char {
    Song, ///< 宋体, for values and running text
    Hei,  ///< 黑体, for titles and captions
};

struct Font {
    Face face = Face::Song;
    double size = 10.5;
};

/// What stands on one sheet of paper. It is the same whichever device shows it.
struct Page {
    struct Line {
        QPointF topLeft;
        QString text;
        Font font;
    };
    struct Box {
        QRectF rect;
        double thickness;
    };
    /// The file is read only while the page is being drawn.
    struct Photo {
        QRectF rect;
        QString path;
    };

    std::vector<Line> lines;
    std::vector<Box> boxes;
    std::vector<Photo> photos;
};

} // namespace tolvenar::print
