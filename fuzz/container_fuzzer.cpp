#include "dbf/container.h"
#include "fuzzer.h"

void tolvenar::fuzz::tryInput(BytesView input)
{
    const QString member = u"qirnxszk"_s;
    const dbf::StoredTable stored = readJoinedFiles(input);
    dbf::Container container(stored.table, u"container"_s);
    container.withLongNames(member, stored);

    container.remove(u"qirn_llzk"_s);
    container.put(member, {dbf::Column::text(u"家庭成员及主要社会关系", 60)});
    require(container.columnNames(member) == QStringList{u"家庭成员及主要社会关系"_s});
    checkRoundTrip(container.table());
}
