/*
 * Turns a paper slip into an A4 document with a heading and one ruled form. Values looks up the
 * slip's columns by name and makes cells of them, and the two layout functions arrange these with
 * captions in rows over seven columns. The incoming layout also sets a fixed block of reader rows
 * between the directions and the outcome. The kind of the slip decides the layout and the name
 * that the document carries.
 */
#include "docreg/slip_print.h"

namespace tolvenar::docreg {
namespace {

using print::Cell;
using print::Rows;

constexpr double typeSize = 12;
constexpr double lineRow = 13;

Cell caption(QStringView text, int rows = 1)
{
    return print::caption(text.toString(), 1, rows).sized(typeSize);
}

/// Makes the cells of a slip's values (`dy_nrzl`).
struct Values {
    // Held by reference, so the slip must outlive this object.
    const PaperSlip& slip;

    Cell centred(QStringView column, int columns = 1, int rows = 1) const
    {
        return print::value(slip.value(column), columns, rows).sized(typeSize);
    }
    // The alignment is set on top of a centred cell, so the type size is given in one place for
    // all values.
    Cell left(QStringView column, int columns) const
    {
        return centred(column, columns).aligned(print::Align::Left);
    }
    Cell prose(QStringView column, int columns) const
    {
        return centred(column, columns).aligned(print::Align::TopLeft);
    }
};

// The block has the same size for any number of readers. The caption takes the first column
// through all five rows, and three pairs of name and blank cell fill the other six.
Rows readerRows(const Readers& readers)
{
    constexpr int rowCount = 5;
    constexpr int readersInRow = 3;

    Rows rows(rowCount, {10, {}});
    rows.front().cells.push_back(caption(u"阅办签字", rowCount));
    // Places run from 0 to 14, three to a row: place 7 falls in row 7 / 3 = 2, as its second pair.
    // A place without a reader gets an empty name, so that the row still has all its cells.
    for (int place = 0; place < rowCount * readersInRow; ++place) {
        std::vector<Cell>& cells = rows[place / readersInRow].cells;
        cells.push_back(
            print::value(place < std::ssize(readers) ? readers[place].name : QString()).sized(typeSize));
        cells.emplace_back();
    }
    return rows;
}

// The cells of a row must add up to the seven widths given at the end. In the first row that is 1
// + 2 + 1 + 1 + 1 + 1.
void mrvs_lwdy(print::Flow& flow, const Values& dy_nrzl)
{
    Rows rows{
        {lineRow,
         {caption(u"来文时间"), dy_nrzl.centred(u"来文时间", 2), caption(u"来文编号"),
          dy_nrzl.centred(u"来文编号"), caption(u"归 卷 号"), dy_nrzl.centred(u"归卷号")}},
        {lineRow,
         {caption(u"发文时间"), dy_nrzl.centred(u"发文时间", 2), caption(u"文 件 号"),
          dy_nrzl.centred(u"文件号", 3)}},
        {lineRow, {caption(u"来文单位"), dy_nrzl.left(u"来文单位", 6)}},
        {22, {caption(u"文件标题"), dy_nrzl.left(u"文件标题", 6)}},
        {24, {caption(u"拟办意见"), dy_nrzl.prose(u"拟办意见", 6)}, true},
        {24, {caption(u"领导批示"), dy_nrzl.prose(u"领导批示", 6)}, true},
    };
    // The reader rows depend on the slip, so they are appended here, and the rows that stand below
    // them can only be added afterwards.
    std::ranges::copy(readerRows(dy_nrzl.slip.readers()), std::back_inserter(rows));
    rows.push_back({24, {caption(u"办理情况"), dy_nrzl.prose(u"办理情况", 6)}, true});
    rows.push_back(
        {18,
         {caption(u"备    注"), dy_nrzl.left(u"备注", 4), caption(u"收 件 人"), dy_nrzl.centred(u"收件人")}});
    flow.form({24, 24, 26, 24, 28, 24, 28}, rows);
}

void mrvs_fwdy(print::Flow& flow, const Values& dy_nrzl)
{
    // A row leaves out the columns that a taller cell above still covers. 签发 and its caption take
    // three columns of two rows, so the row of 会签 holds only 1 + 3. The widths add up to 178, as
    // they do for the incoming slip.
    flow.form({24, 24, 25, 24, 38, 22, 21},
              {
                  {lineRow,
                   {caption(u"签    发", 2), dy_nrzl.centred(u"签发", 2, 2), caption(u"缓    急"),
                    dy_nrzl.centred(u"缓急"), caption(u"密    级"), dy_nrzl.centred(u"密级")}},
                  {20, {caption(u"会    签"), dy_nrzl.left(u"会签", 3)}},
                  {22, {caption(u"文件标题"), dy_nrzl.left(u"文件标题", 6)}},
                  {16, {caption(u"主    送"), dy_nrzl.left(u"主送", 6)}},
                  {16, {caption(u"抄    送"), dy_nrzl.left(u"抄送", 6)}},
                  {22, {caption(u"主要内容"), dy_nrzl.prose(u"主要内容", 6)}, true},
                  {22, {caption(u"拟稿部门", 2), caption(u"部门意见"), dy_nrzl.prose(u"拟稿意见", 5)}, true},
                  {lineRow,
                   {caption(u"拟 稿 人"), dy_nrzl.centred(u"拟稿人"), caption(u"拟稿日期"),
                    dy_nrzl.centred(u"拟稿日期"), caption(u"份    数"), dy_nrzl.centred(u"份数")}},
                  {22, {caption(u"核稿意见"), dy_nrzl.prose(u"核稿意见", 6)}, true},
                  {lineRow, {caption(u"文件编号"), dy_nrzl.left(u"文件编号", 6)}},
                  {lineRow, {caption(u"主 题 词"), dy_nrzl.left(u"主题词", 6)}},
                  {lineRow, {caption(u"附    件"), dy_nrzl.left(u"附件", 6)}},
              });
}

} // namespace

print::Document slipPrint(const PaperSlip& slip)
{
    const bool isIncoming = slip.kind() == Kind::Incoming;
    return {isIncoming ? u"mrvs_lwdy" : u"mrvs_fwdy", slip.fileName(), print::a4, [&](print::Flow& flow) {
                flow.heading(slip.title());
                (isIncoming ? mrvs_lwdy : mrvs_fwdy)(flow, {slip});
            }};
}

} // namespace tolvenar::docreg
