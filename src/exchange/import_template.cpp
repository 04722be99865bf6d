#include "exchange/import_template.h"

#include "sheet/xls_writer.h"
#include "store/transaction.h"

#include <QFileInfo>

namespace tolvenar::exchange {

void layDownImportTemplate(store::Transaction& transaction)
{
    const QString name = u"Excel导入模版.xls"_s;
    if (QFileInfo::exists(transaction.store().path(name)))
        return;

    // The fixed items and the first three preset ones. No headings: the import would take them for an
    // employee.
    const QList<QStringList> samples{
        u"000001 张三 男 汉族 在职 中国共产党 北京市 1980年05月12日"_s.split(u' '),
        u"000002 李四 女 回族 在职 中国共青团 河南省 2001年09月08日"_s.split(u' '),
        u"000003 王五 男 满族 退休 群众 辽宁省 1958年11月30日"_s.split(u' '),
    };
    transaction.writeFile(name, sheet::xlsImage(u"员工档案", samples));
}

void layDownImportTemplate(store::Store& store)
{
    store::Transaction transaction(store);
    layDownImportTemplate(transaction);
    transaction.commit();
}

} // namespace tolvenar::exchange
