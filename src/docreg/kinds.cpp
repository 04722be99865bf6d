/*
 * Holds the fixed description of each document kind: its table, columns and wording. Reading,
 * writing and listing documents look columns up by these names, so a name must be the same
 * wherever it is used.
 */
#include "docreg/kinds.h"

namespace tolvenar::docreg {

// Both descriptions are built once, on the first call, and the returned reference stays valid
// until the program ends.
const KindDescription& describe(Kind kind)
{
    using dbf::Column;
    static const KindDescription incoming{
        .table = {u"Morvdb_glzk_lw"_s},
        .columns = {Column::dateTime(u"登记日期"), Column::date(u"来文时间"), Column::text(u"来文编号", 20),
                    Column::text(u"归卷号", 20), Column::date(u"发文时间"), Column::text(u"文件号", 100),
                    Column::text(u"来文单位", 200), Column::memo(u"文件标题"), Column::memo(u"拟办意见"),
                    Column::memo(u"领导批示"), Column::memo(u"阅办签字"), Column::memo(u"办理情况"),
                    Column::memo(u"备注"), Column::text(u"收件人", 40)},
        .keyColumn = u"来文编号"_s,
        .name = u"来文"_s,
        .slipName = u"文件批办单"_s,
        .noun = u"来文"_s,
        .keyInNotice = u"来件编号"_s,
    };
    // The key column must be one of the text columns, because Document::key() looks it up among
    // the texts.
    static const KindDescription outgoing{
        .table = {u"Morvdb_glzk_fw"_s},
        .columns = {Column::dateTime(u"登记日期"), Column::memo(u"签发"), Column::text(u"缓急", 20),
                    Column::text(u"密级", 20), Column::memo(u"会签"), Column::memo(u"文件标题"),
                    Column::memo(u"主送"), Column::memo(u"抄送"), Column::memo(u"主要内容"),
                    Column::memo(u"拟稿意见"), Column::memo(u"拟稿人"), Column::date(u"拟稿日期"),
                    Column::number(u"份数", 10), Column::memo(u"核稿意见"), Column::text(u"文件编号", 100),
                    Column::memo(u"主题词"), Column::memo(u"附件")},
        .keyColumn = u"文件编号"_s,
        .name = u"发文"_s,
        .slipName = u"发文处理单"_s,
        .noun = u"文件"_s,
        .keyInNotice = u"文件编号"_s,
    };
    // Whatever is not incoming counts as outgoing, so a further kind would need its own branch.
    return kind == Kind::Incoming ? incoming : outgoing;
}

} // namespace tolvenar::docreg
