/*
 * Finds regions by comparing GBK bytes: a start that GBK cannot hold matches no row, while an
 * empty one would match every row.
 */
#include "overview/regions.h"

#include "core/gbk.h"
#include "dbf/queries.h"

namespace tolvenar::overview {

dbf::Rows regionsBeginningWith(const dbf::Table& regions, QStringView start)
{
    if (!gbk::canEncode(start))
        return {};
    const Bytes wanted = gbk::encode(start);
    const int code = regions.columnIndex(regionCodeField);
    return dbf::rowsWhere(regions, [&](int row) { return regions.bytes(row, code).starts_with(wanted); });
}

} // namespace tolvenar::overview
