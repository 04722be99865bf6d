#include "core/dates.h"
#include "transfer/post_history.h"
#include "transfer/print_table.h"
#include "transfer/transfer_documents.h"

namespace tolvenar::transfer {
namespace {

using namespace print_column;

print::Rows rowsOf(const dbf::Table& table, int row)
{
    constexpr double height = 8;
    const auto text = [&](int column) { return table.text(row, column); };

    print::Rows rows;
    for (int transfer = 1; transfer <= maximumTransfers; ++transfer) {
        // A slot that is in use always tells the days on post.
        if (table.bytes(row, of(transfer, Time)).empty())
            continue;
        rows.push_back({height,
                        {print::value(transferName(transfer)), print::value(text(of(transfer, Post))),
                         print::value(text(of(transfer, Time))),
                         print::value(text(of(transfer, Notes))).aligned(print::Align::Left)}});
    }
    if (rows.empty())
        rows.push_back({height, {print::value({}, 1 + SlotWidth)}});

    std::vector<print::Cell>& first = rows.front().cells;
    for (int column = Serial; column < FirstSlot; ++column)
        first.insert(first.begin() + column, print::value(text(column), 1, int(rows.size())));
    return rows;
}

} // namespace

print::Document ygtgqk_dy(const dbf::Table& printTable, QDate today, const Progress& progress)
{
    print::Row head{9};
    for (const QStringView name : {u"序号", u"员工类别", u"员工编号", u"姓名", u"性别", u"调岗次序",
                                   u"工作岗位", u"调岗时间", u"调岗记录"})
        head.cells.push_back(print::caption(name.toString()));

    return {u"ygtgqk_dy", outputTitle.toString(), print::a4.landscape(), [&](print::Flow& flow) {
                flow.heading(outputTitle.toString(), {}, u"打印日期："_s + dateText(today));
                flow.table({14, 22, 23, 21, 11, 19, 32, 62, 61}, {head}, printTable.rowCount(), [&](int row) {
                    progress(row, printTable.rowCount());
                    return rowsOf(printTable, row);
                });
            }};
}

} // namespace tolvenar::transfer
