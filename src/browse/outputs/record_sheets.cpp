/*
 * Composes the per-record prints, with one part of the document for each selected employee. For
 * the main form, SheetDesign settles the items, row heights and column widths once from the layout
 * code, and then fills in a form for each row. Second sheets have a simpler form, one caption and
 * one wide box per memo. Both turn a part number into a table row through the selection's list of
 * rows, so parts follow the order of the selection.
 */
#include "browse/outputs/record_sheets.h"

#include "browse/record_page.h"

#include <cmath>

namespace tolvenar::browse {
namespace {

using namespace print;
using store::LayoutCode;

// Maps the text of a layout code to the name of its document layout. Each code that can be parsed
// needs an entry, because layoutName() has no fallback.
constexpr std::pair<QStringView, QStringView> layoutNames[] = {
    {u"A284M", u"qirnxsdy"},     {u"A282M", u"qirnxsdy28"},   {u"A262M", u"qirnxsdy26"},
    {u"A242M", u"qirnxsdy24"},   {u"A2842", u"qirnxsdy842"},  {u"A2822", u"qirnxsdy822"},
    {u"A2622", u"qirnxsdy622"},  {u"A2422", u"qirnxsdy422"},  {u"A2841", u"qirnxsdy841"},
    {u"A2821", u"qirnxsdy821"},  {u"A2621", u"qirnxsdy621"},  {u"A2421", u"qirnxsdy421"},
    {u"B282M", u"qirnxsdyb"},    {u"B262M", u"qirnxsdyb26"},  {u"B242M", u"qirnxsdyb24"},
    {u"B280M", u"qirnxsdyb28"},  {u"B2822", u"qirnxsdyb822"}, {u"B2622", u"qirnxsdyb622"},
    {u"B2422", u"qirnxsdyb422"}, {u"B2802", u"qirnxsdyb282"}, {u"B2821", u"qirnxsdyb821"},
    {u"B2621", u"qirnxsdyb621"}, {u"B2421", u"qirnxsdyb421"}, {u"B2801", u"qirnxsdyb281"},
};

// Marks a box with no item behind it. It is still drawn, with an empty caption and value.
constexpr int freeBox = -1;
constexpr double captionWidth = 23;
constexpr double lowestMemoBox = 14;

QStringView layoutName(LayoutCode code)
{
    const QString text = code.text();
    const auto* found =
        std::ranges::find(layoutNames, QStringView(text), [](const auto& entry) { return entry.first; });
    Q_ASSERT(found != std::end(layoutNames));
    return found->second;
}

Paper paperOf(store::Paper paper)
{
    return paper == store::Paper::A4 ? a4 : b5;
}

QSizeF sizeOf(store::PhotoSize size)
{
    switch (size) {
    case store::PhotoSize::OneInch: return oneInchPhoto;
    case store::PhotoSize::TwoInch: return twoInchPhoto;
    case store::PhotoSize::Default: break;
    }
    return {30, 42};
}

/// Two characters are spread to the width of four, as on any Chinese form.
Cell itemCaption(const dbf::Table& employees, int item)
{
    QString name = item == freeBox ? QString() : employees.column(item).name;
    if (name.size() == 2 &&
        std::ranges::all_of(name, [](QChar c) { return c.script() == QChar::Script_Han; }))
        name.insert(1, u"　　");
    return caption(name);
}

QString valueOf(const dbf::Table& employees, int row, int item)
{
    return item == freeBox ? QString() : employees.text(row, item);
}

// `columns` is how many columns the value spans beside its caption: 4 on the five-column main
// form, 1 on the two-column second sheet.
Row memoBox(const dbf::Table& employees, int row, int item, int columns)
{
    return {
        lowestMemoBox, {itemCaption(employees, item), prose(valueOf(employees, row, item), columns)}, true};
}

/// All 24 layouts: two single-line boxes to a row, the photo at the top right, and below them the memo boxes,
/// which share the rest of the page.
class SheetDesign {
public:
    SheetDesign(const dbf::Table& employees, LayoutCode code)
        : employees_(employees), singleLine_{store::NumberColumn, store::NameColumn, store::SexColumn,
                                             store::EthnicGroupColumn},
          photoSize_(sizeOf(code.photo))
    {
        // The four items already placed count towards the boxes, so a form with 28 single-line
        // boxes has 24 left to fill.
        const SlotColumns items =
            slotColumns(employees, code.singleLineBoxes - int(singleLine_.size()), code.memoBoxes);
        singleLine_.insert(singleLine_.end(), items.singleLine.begin(), items.singleLine.end());
        // Padding keeps the form's shape when the table has fewer items than boxes. addForm()
        // reads the boxes in pairs, so their number must be even and not zero.
        singleLine_.resize(code.singleLineBoxes, freeBox);
        memos_ = items.memos;
        memos_.resize(code.memoBoxes, freeBox);

        const bool isRoomy = code.paper == store::Paper::A4 && code.memoBoxes == 2;
        // Rows are highest, at 13, when no memo box needs space below them, 10.5 on A4 with two
        // memo boxes, and 9 otherwise.
        rowHeight_ = memos_.empty() ? 13 : isRoomy ? 10.5 : 9;
        // Rounded up so that the photo fits with 2 to spare: a height of 42 gives 44 / 9, so 5
        // rows, and at a row height of 13 it gives 4.
        photoRows_ = int(std::ceil((photoSize_.height() + 2) / rowHeight_));

        // Below the photo the right-hand values gain its width, so the left-hand ones get more beside it.
        const double photoWidth = photoSize_.width() + 4;
        // On a body 180 wide with a photo 30 wide, 180 - 46 - 34 leaves 100 for values, and the
        // widths become 23, 55, 23, 45 and 34, which add up to 180 again.
        const double values = paperOf(code.paper).body().width() - 2 * captionWidth - photoWidth;
        widths_ = {captionWidth, 0.55 * values, captionWidth, 0.45 * values, photoWidth};
    }

    void addForm(Flow& flow, int row, const QString& photoPath) const
    {
        Rows rows;
        for (size_t box = 0; box < singleLine_.size(); box += 2) {
            const int left = singleLine_[box];
            const int right = singleLine_[box + 1];
            // The size of `rows` before the push is the index of the new row. With 5 photo rows,
            // rows 0 to 4 leave the fifth column to the photo, and from row 5 on the right-hand
            // value spans it too.
            rows.push_back({rowHeight_,
                            {itemCaption(employees_, left), value(valueOf(employees_, row, left)),
                             itemCaption(employees_, right),
                             value(valueOf(employees_, row, right), std::ssize(rows) < photoRows_ ? 1 : 2)}});
        }
        // The photo is the last cell of the first row and reaches down over photoRows_ rows, which
        // is why those rows have no cell of their own there.
        rows.front().cells.push_back(photo(photoPath, photoSize_, 1, photoRows_));
        for (const int item : memos_)
            rows.push_back(memoBox(employees_, row, item, 4));
        flow.form(widths_, rows);
    }

private:
    // Held by value, so the design can be copied into the composing function and does not depend
    // on the caller's selection.
    dbf::Table employees_;
    std::vector<int> singleLine_;
    std::vector<int> memos_;
    QSizeF photoSize_;
    double rowHeight_;
    int photoRows_;
    Widths widths_;
};

} // namespace

Document mainSheets(const Selection& selection, LayoutCode code, const QString& unitLine,
                    const store::Photos& photos, const Progress& progress)
{
    const QString title = u"员工基本资料登记表"_s;
    // Everything but `photos` is captured by value. The design is made once here and then used for
    // each employee.
    const auto compose = [=, &photos, design = SheetDesign(selection.employees, code)](Flow& flow, int part) {
        const int row = selection.rows[part];
        const QString category = selection.employees.text(row, store::CategoryColumn);
        // Without a category the heading gets an empty text, not a label with nothing after it.
        flow.heading(title, unitLine, category.isEmpty() ? category : u"员工类别："_s + category);
        flow.markFurtherPages(u"%1（%2）续"_s.arg(selection.employees.text(row, store::NameColumn),
                                                  selection.employees.text(row, store::NumberColumn)));
        design.addForm(flow, row, photos.find({selection.employees, row}));
    };
    return {layoutName(code), title, paperOf(code.paper), int(selection.rows.size()), compose, progress};
}

Document secondSheets(const Selection& selection, store::Paper paper, const QString& title,
                      const std::vector<std::vector<int>>& pages, int page, const Progress& progress)
{
    // The first page and the later ones use different layouts: on A4 "ygqtqkdy" and then
    // "ygqtqkdy1", on B5 "ygqtqkdy_b" and then "ygqtqkdy_b1".
    const QString layout =
        u"ygqtqkdy"_s + (paper == store::Paper::B5 ? u"_b"_s : QString()) + (page > 0 ? u"1"_s : QString());
    // There are numerals for four pages, so `page` must stay below 4. secondSheetPages() keeps to
    // that with at most 19 items, 6 to a page. A single page gets no number.
    const QString numbered =
        pages.size() > 1 ? u"%1（%2）"_s.arg(title, QStringView(u"一二三四").sliced(page, 1)) : title;

    const auto compose = [selection, numbered, items = pages[page]](Flow& flow, int part) {
        const dbf::Table& employees = selection.employees;
        const int row = selection.rows[part];
        flow.heading(numbered, u"员工编号："_s + employees.text(row, store::NumberColumn),
                     u"姓名："_s + employees.text(row, store::NameColumn));
        Rows rows;
        for (const int item : items)
            rows.push_back(memoBox(employees, row, item, 1));
        flow.form({captionWidth, flow.body().width() - captionWidth}, rows);
    };
    return {layout, numbered, paperOf(paper), int(selection.rows.size()), compose, progress};
}

} // namespace tolvenar::browse
