/*
 * Sets blocks one below another on the last page and turns to a new one when the room runs out. A
 * new page starts as a copy of repeated_, which headings and table heads add to, and y_ then
 * stands at repeatedBottom_. While y_ is no lower than that, the page has nothing of its own yet,
 * which is how add() and table() know that turning it would gain nothing.
 */
#include "print/flow.h"

#include "print/grid.h"
#include "print/typesetting.h"

namespace tolvenar::print {
namespace {

constexpr Font titleFont{Face::Hei, 20};
constexpr Font pageNumberFont{Face::Song, 9};

void append(Page& page, const Page& more, double down)
{
    for (const Page::Line& line : more.lines)
        page.lines.push_back({line.topLeft + QPointF(0, down), line.text, line.font});
    for (const Page::Box& box : more.boxes)
        page.boxes.push_back({box.rect.translated(0, down), box.thickness});
}

} // namespace

Flow::Flow(const Paper& paper) : body_(paper.body()), repeatedBottom_(body_.top()), y_(body_.top()) {}

void Flow::heading(const QString& title, const QString& left, const QString& right)
{
    constexpr Font font{Face::Song, 10};
    // The right-hand text takes the room it needs, up to a half.
    const double rightWidth = std::min(textWidth(right, font) + 2, body_.width() / 2);
    Grid grid(Grid::Kind::Unruled, body_, {body_.width() - rightWidth, rightWidth},
              {{12, {{title, 2, 1, Align::Centre, titleFont}}},
               {7, {{left, 1, 1, Align::Left, font}, {right, 1, 1, Align::Right, font}}}});

    Page marks;
    // Laid out from 0 with unlimited room, so that the same marks can be shifted to y_ on this
    // page and to repeatedBottom_ on later ones, where they may stand at another height.
    const double height = grid.place(marks, 0, qInf(), true);
    append(pages_.back(), marks, y_);
    y_ += height;
    // A heading that fills half the page would crowd out what it heads.
    if (height < body_.height() / 2) {
        append(repeated_, marks, repeatedBottom_);
        repeatedBottom_ += height;
    }
}

void Flow::markFurtherPages(const QString& text)
{
    const double left = body_.right() - textWidth(text, pageNumberFont);
    repeated_.lines.push_back({{left, body_.top() - lineHeight(pageNumberFont)}, text, pageNumberFont});
}

void Flow::form(const Widths& widths, const Rows& rows)
{
    Grid grid(Grid::Kind::Form, body_, widths, rows);
    // Has to come before add(), while roomLeft() still tells what the form can fill on this page.
    grid.stretchTo(roomLeft());
    add(std::move(grid));
}

void Flow::table(const Widths& widths, const Rows& head, int count, const std::function<Rows(int)>& entry)
{
    Page marks;
    const double height = Grid(Grid::Kind::Table, body_, widths, head).place(marks, 0, qInf(), true);
    // Keeps a head from standing alone at the foot: with a head of 10 mm and 15 mm left, the table
    // starts on a new page, unless this one is still fresh.
    if (roomLeft() < 2 * height && y_ > repeatedBottom_)
        turnPage();
    append(pages_.back(), marks, y_);
    y_ += height;

    // The head is repeated only while the entries are being added. Without the restoring below,
    // pages after the table would begin with it too.
    const std::pair outer(repeated_, repeatedBottom_);
    append(repeated_, marks, repeatedBottom_);
    repeatedBottom_ += height;
    // An entry is a grid of its own, so its cells can span only rows of that entry, and no more
    // than one entry is laid out at a time.
    for (int index = 0; index < count; ++index)
        add({Grid::Kind::Table, body_, widths, entry(index)});
    std::tie(repeated_, repeatedBottom_) = outer;
}

void Flow::text(const QString& text, Font font)
{
    const double pitch = 1.25 * lineHeight(font);
    for (const QString& line : wrap(text, font, body_.width())) {
        if (roomLeft() < pitch)
            turnPage();
        pages_.back().lines.push_back({{body_.left(), y_}, line, font});
        y_ += pitch;
    }
}

void Flow::add(Grid grid)
{
    while (!grid.isEmpty()) {
        // On a fresh page the grid must advance, otherwise a row too high for any page would turn
        // pages forever. Elsewhere it may place nothing and wait for the next page.
        y_ += grid.place(pages_.back(), y_, roomLeft(), y_ <= repeatedBottom_);
        if (!grid.isEmpty())
            turnPage();
    }
}

void Flow::turnPage()
{
    pages_.push_back(repeated_);
    y_ = repeatedBottom_;
}

std::vector<Page> Flow::finish() &&
{
    // Numbers are added last because the total is known only now. They stand in the bottom margin,
    // below the body.
    for (size_t index = 0; pages_.size() > 1 && index < pages_.size(); ++index) {
        const QString number = u"第 %1 页　共 %2 页"_s.arg(index + 1).arg(pages_.size());
        const double left = body_.center().x() - textWidth(number, pageNumberFont) / 2;
        pages_[index].lines.push_back({{left, body_.bottom() + 2.5}, number, pageNumberFont});
    }
    return std::move(pages_);
}

} // namespace tolvenar::print
