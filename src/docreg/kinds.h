#pragma once

#include "dbf/column.h"
#include "store/tables.h"

#include <array>

namespace tolvenar::docreg {

/// 来文 and 发文. Everything that tells them apart is data: here, in `slip_forms` and in the layouts.
enum class Kind { Incoming, Outgoing };
inline constexpr std::array bothKinds{Kind::Incoming, Kind::Outgoing};

struct KindDescription {
    store::TableId table; ///< the live register
    dbf::Columns columns;
    QString keyColumn;
    QString name;        ///< 来文, 发文
    QString slipName;    ///< follows the organisation's name in a slip's title
    QString noun;        ///< what messages call one document
    QString keyInNotice; ///< what the notices of a finished step call its key
};

const KindDescription& describe(Kind kind);

namespace column_names {
/// When the document was last registered or modified. It decides which year archives it.
inline const QString processed = u"登记日期"_s;
inline const QString title = u"文件标题"_s;
inline const QString signOff = u"阅办签字"_s;
} // namespace column_names

} // namespace tolvenar::docreg
