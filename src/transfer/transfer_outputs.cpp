#include "transfer/transfer_outputs.h"

#include "transfer/print_table.h"
#include "transfer/transfer_documents.h"
#include "transfer/transfer_register.h"

namespace tolvenar::transfer {

void TransferOutputs::printAll(const Keys& keys)
{
    if (desk_.confirm(Title::Gentle, u"您确定要将浏览到的员工调岗资料进行打印吗？"_s))
        print(keys);
}

void TransferOutputs::printOne(const store::EmployeeKey& key)
{
    if (desk_.confirm(Title::Gentle, u"您确定要将%1调岗资料进行打印吗？"_s.arg(described(key))))
        print({key});
}

void TransferOutputs::writeSheet(const Keys& keys)
{
    if (desk_.confirm(Title::Gentle, u"您确定将浏览到的员工调岗情况形成Excel编辑文件吗？"_s))
        write(keys, transferSheet, outputTitle.toString(), {});
}

void TransferOutputs::writeCard(const store::EmployeeKey& key)
{
    if (desk_.confirm(Title::Gentle, u"您确定将%1调岗情况形成Excel编辑文件吗？"_s.arg(described(key))))
        write({key}, transferCard, u"%1（%2）"_s.arg(outputTitle, key.name()),
              described(key) + u"调岗资料"_s);
}

dbf::Table TransferOutputs::printTable(const Keys& keys) const
{
    return xcdyzk1(store_.table(store::tables::qirnrsdl), keys, store_.clock().today());
}

void TransferOutputs::print(const Keys& keys)
{
    std::optional<print::Document> document;
    progress_.during(u"正在形成员工资料，请等待................."_s, [&](const Progress& progress) {
        document = ygtgqk_dy(printTable(keys), store_.clock().today(), progress);
    });
    desk_.print(*document);
}

void TransferOutputs::write(const Keys& keys, Layout layout, const QString& fileName, const QString& subject)
{
    const QString folder = desk_.chooseWorkbookFolder();
    if (folder.isEmpty())
        return;
    sheet::WrittenWorkbook written;
    progress_.during(sheet::waitingText, [&](const Progress& progress) {
        written = sheet::writeXlsx(layout(printTable(keys), store_.clock().today()), store_.files(), folder,
                                   fileName, progress);
    });
    desk_.inform(Title::Plain, u"%1Excel编辑用文件形成完毕！\n%2"_s.arg(subject, written.summary()));
}

} // namespace tolvenar::transfer
