#include "overview/label.h"

namespace tolvenar::overview {

using namespace print;

Document ygsr_dy1(const QString& photoPath, const QStringList& lines)
{
    constexpr double height = 54;
    Rows rows;
    for (const QString& line : lines)
        rows.push_back(
            {height / double(lines.size()), {value(line).sized(12).aligned(Align::Left).indented(3)}});
    auto& first = rows.front().cells;
    first.insert(first.begin(), photo(photoPath, twoInchPhoto, 1, int(rows.size())));

    return {u"ygsr_dy1", u"员工标签"_s, a4, [&](Flow& flow) {
                // The third column stays empty: the label is cut out of the sheet's corner.
                flow.table({40, 86, 52}, {}, 1, [&](int) { return rows; });
            }};
}

} // namespace tolvenar::overview
