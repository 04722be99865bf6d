/*
 * Builds register documents in memory, writes them to the tables and reads tables back as one
 * short string, so that a test can compare a whole table in one line. The helpers that take a
 * store expect the tables that RegisterTablesTest prepares in SetUp. A test usually takes
 * document() or one of the two full samples, hands it to appendUnchecked(), runs the step in
 * question and compares contentOf() with a literal.
 */
#pragma once

#include "docreg/register.h"
#include "docreg/tables.h"
#include "docreg/year_archive.h"
#include "support/store_fixture.h"

namespace tolvenar::test {

using docreg::Document;
using docreg::Kind;

/// A new program folder that holds the register's tables.
class RegisterTablesTest : public StoreTest {
protected:
    void SetUp() override
    {
        useNewFolder();
        docreg::prepareTables(store());
    }
};

/// A document with a key, a title and these further texts by column.
inline Document document(Kind kind, QStringView key, QStringView title = u"通知",
                         const std::vector<std::pair<QStringView, QStringView>>& texts = {})
{
    // The number stands in a different column for each kind, so its name comes from describe().
    // The further texts are assigned afterwards and would replace the key or title if they named
    // the same column.
    Document made{kind, {{describe(kind).keyColumn, key.toString()}, {u"文件标题"_s, title.toString()}}};
    for (const auto& [column, text] : texts)
        made.texts[column.toString()] = text.toString();
    return made;
}

inline Document fullIncoming()
{
    // The readers' sign-offs share one text: a line for each reader, with ▲★ between name and
    // date. 李秀英 has the blank date, written ".  .", and four lines are more than the two readers
    // the screen tests set up.
    Document made =
        document(Kind::Incoming, u"202600007", u"关于开展春季安全生产大检查的通知",
                 {{u"归卷号", u"0012"},
                  {u"文件号", u"市安办〔2026〕15号"},
                  {u"来文单位", u"市安全生产委员会办公室"},
                  {u"拟办意见", u"请王厂长阅示。\r\n建议由安全科牵头办理。"},
                  {u"领导批示", u"同意，月底前完成自查。"},
                  {u"阅办签字", u"王建国▲★2026.03.03\n李秀英▲★.  .\n张伟▲★2026.03.05\n赵敏▲★2026.03.06"},
                  {u"办理情况", u"已完成自查并上报。"},
                  {u"备注", u"办理完毕请交回"},
                  {u"收件人", u"陈静"}});
    made.dates = {{u"来文时间"_s, {2026, 3, 2}}, {u"发文时间"_s, {2026, 2, 26}}};
    return made;
}

inline Document fullOutgoing()
{
    Document made = document(Kind::Outgoing, u"机厂[2026]3/1号", u"关于调整夏季作息时间的通知",
                             {{u"签发", u"王建国"},
                              {u"缓急", u"平件"},
                              {u"密级", u"内部"},
                              {u"会签", u"人事科、工会"},
                              {u"主送", u"各车间、各科室"},
                              {u"抄送", u"厂工会"},
                              {u"主要内容", u"自五月起，下午上班时间推迟半小时。"},
                              {u"拟稿意见", u"拟同意印发。"},
                              {u"拟稿人", u"刘洋"},
                              {u"份数", u"25"},
                              {u"核稿意见", u"已核，请签发。"},
                              {u"主题词", u"行政 作息"},
                              {u"附件", u"夏季作息时间表"}});
    made.dates = {{u"拟稿日期"_s, {2026, 1, 5}}};
    return made;
}

/// For an archive step that must find no different document with a moving one's number.
inline bool noClashExpected(const std::vector<docreg::NumberClash>& clashes)
{
    // ADD_FAILURE records the failure without ending the test, so the callback still has to return
    // an answer.
    ADD_FAILURE() << "the archive step asked about " << clashes.size() << " documents";
    return false;
}

/// As another program might have left it: appended without any check.
inline void appendUnchecked(store::Store& store, const Document& document, int processedIn = 2026)
{
    store::Transaction transaction(store);
    dbf::Table& table = transaction.edit(describe(document.kind).table);
    // The processing time decides the year a document is archived under, whatever its number says:
    // number 1 processed in 2025 belongs to 2025.
    writeDocument(document, table, table.appendRow(), {QDate(processedIn, 6, 15), QTime(8, 0)});
    transaction.commit();
}

/// "key:title" of each document of a table.
inline QString contentOf(store::Store& store, Kind kind, const store::TableId& id)
{
    const dbf::Table table = store.table(id);
    QStringList documents;
    for (int row = 0; row < table.rowCount(); ++row) {
        // Documents come in row order, so a comparison also checks the order. An empty table gives
        // an empty string.
        const Document each = documentAt(kind, table, row);
        documents.append(each.key() + u':' + each.title());
    }
    return documents.join(u' ');
}

inline QString contentOf(store::Store& store, Kind kind)
{
    return contentOf(store, kind, describe(kind).table);
}

} // namespace tolvenar::test
