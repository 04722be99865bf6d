#include "docreg/wording.h"

#include "core/gbk.h"

namespace tolvenar::docreg::wording {

QString overwriteQuestion(const Document& document)
{
    return u"%1为【%2】的文件，已经批办了！\n您想将内容进行【更新】吗？"_s.arg(
        describe(document.kind).keyColumn, document.key());
}

QString goOnQuestion(const Document& document)
{
    const KindDescription& kind = describe(document.kind);
    return u"%1为【%2】的%3已经批办完毕！\n您想继续【批办】吗？"_s.arg(kind.keyInNotice, document.key(),
                                                                       kind.noun);
}

QString modifiedNotice(const Entry& before)
{
    const KindDescription& kind = describe(before.kind);
    return u"%1为【%2】的%3已经修改并保存完毕！"_s.arg(kind.keyInNotice, gbk::decode(before.key), kind.noun);
}

QString deleteQuestion(const Document& document)
{
    return u"您确定要删除\n  %1编号为〖%2〗\n  %1标题为〖%3〗\n  该%1的全部信息资料吗？"_s.arg(
        describe(document.kind).noun, document.key(), document.title());
}

QString deletedNotice(const Document& document)
{
    return u"%1编号为〖%2〗\n%1标题为〖%3〗\n该%1的全部信息资料已经从系统中【删除】！"_s.arg(
        describe(document.kind).noun, document.key(), document.title());
}

} // namespace tolvenar::docreg::wording
