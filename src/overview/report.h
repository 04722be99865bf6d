#pragma once

#include "dbf/table.h"

namespace tolvenar::store {
class Store;
}

namespace tolvenar::overview {

/// All that the report depends on: equal sources give the same text.
struct ReportSources {
    dbf::Table employees;
    dbf::Table regions;
    bool sfyyyclb_1 = true;
    QDate today;

    static ReportSources of(store::Store& store);
    /// Quick for snapshots of the same tables. Memo texts, which the report never reads, do not count.
    bool operator==(const ReportSources& other) const;
};

/// The HR overview: the workforce described in paragraphs, each ended by a lone carriage return.
QString yg_zhbgxc(const ReportSources& sources);

inline const QString reportTitle = u"目前人力资源基本情况综合报告"_s;
inline const QString reportDateCaption = u"报告形成日期："_s;

} // namespace tolvenar::overview
