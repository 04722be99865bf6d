/*
 * Tests the transfer register below the screen: counting days, recording, correcting and refusing
 * transfers. The tests change sample employees through TransferRegister and then compare the
 * stored register with the employees' own post, since both have to agree after every change.
 * Postings are numbered from 0, the initial post, to 5, the fifth transfer.
 */
#include "support/fault_sweep.h"
#include "support/readers.h"
#include "transfer_fixture.h"

namespace tolvenar::test {
namespace {

using namespace transfer;
namespace tables = store::tables;

using Register = TransferTest;

TEST_F(Register, CountsDaysAndTransfersAcrossGapsAndMissingDates)
{
    // The clock stands at 2026.03.18, so a post held since 2026.03.08 gives 10 days. A posting
    // followed by a dated one is counted up to that date: 2023.03.01 to 2025.03.01 is 365 + 366 =
    // 731. An empty posting in between does not end the count, which then runs to today: 1113.
    const Posting first = posting(u"2023.03.01", u"甲");
    const Posting recent = posting(u"2026.03.08", u"乙");
    const Posting dateOnly = posting(u"2026.03.15", u"");
    const Posting postOnly = posting(u"", u"丙");
    const struct {
        std::vector<Posting> postings;
        int asked;
        QStringView text;
        int onCurrentPost;
        std::optional<int> next;
    } cases[] = {
        {{first, posting(u"2025.03.01", u"乙")}, 0, u"在本岗【731】天", 382, 2},
        {{first, posting(u"2023.02.24", u"乙")}, 0, u"在本岗【-5】天", 1118, 2},
        {{first, recent}, 1, u"已在岗【10】天", 10, 2},
        {{recent, dateOnly}, 1, u"已在岗【0】天", 10, 1},
        {{first, postOnly}, 0, u"在本岗【0】天", 0, 2},
        {{first, postOnly}, 1, u"已在岗【0】天", 0, 2},
        {{first, {}, recent}, 0, u"已在岗【1113】天", 10, 1},
        {{first, first, first, first, first, recent}, 5, u"已在岗【10】天", 10, std::nullopt},
        {{first, first, first, first, recent, dateOnly}, 5, u"已在岗【3】天", 10, 5},
        {{recent, {}, {}, {}, {}, first}, 5, u"已在岗【1113】天", 10, 1},
        {{}, 5, u"已在岗【0】天", 0, 1},
    };
    for (int number = 0; const auto& [postings, asked, text, onCurrentPost, next] : cases) {
        SCOPED_TRACE(number++);
        dbf::Table table(store::registerOwnColumns());
        table.appendRow();
        for (int index = 0; const Posting& each : postings)
            PostHistory::write(table, 0, index++, each);
        const PostHistory history(table, 0);
        EXPECT_EQ(history.daysText(asked, clock.today()), text.toString());
        EXPECT_EQ(history.daysOnCurrentPost(clock.today()), onCurrentPost);
        EXPECT_EQ(history.nextTransfer(), next);
    }
}

TEST_F(Register, NeedsATextItemForThePost)
{
    for (const QStringView item : {u"", u"已删除的项目", u"出生年月", u"备注", u"姓名"}) {
        // The setting is changed before each register is built, because the refusal comes from the
        // constructor.
        settings().setPostItem(item.toString());
        EXPECT_THAT(refusalOf([&] { TransferRegister{store()}; }), HasText(u"您没有设定调岗用的项目"_s))
            << item.toString();
    }
}

TEST_F(Register, RecordingFillsThePostingsInOrderAndRefusesASixthTransfer)
{
    // A second row with the key of xu, appended after the sample's own. Both rows must receive the
    // new post, hence the count of 2 below, while the register takes 学历 from the earlier row: 本科,
    // not 博士.
    addEmployee(u"000001", u"徐强", {{u"学历", u"博士"}});
    TransferRegister transfers(store());
    // A transfer without a post leaves the first transfer open, and the employee gets the initial
    // post.
    transfers.record(xu, posting(u"2019.01.01", u"学徒"), posting(u"2020.01.01", u"", u"待定"));
    EXPECT_EQ(postOf(xu), u"学徒"_s);
    EXPECT_EQ(transfers.standing(xu)->transfer, 1);
    for (int year = 2021; year <= 2025; ++year) {
        // The initial posting can be replaced as long as no transfer has a post. The pass for 2021
        // therefore changes 2019.01.01 to 2018.02.02, and the later passes, with 2019.02.02 and
        // after, leave it alone.
        transfers.record(xu, posting(u"%1.02.02"_s.arg(year - 3), u"学徒", u"入厂"),
                         posting(u"%1.05.06"_s.arg(year), u"岗位%1"_s.arg(year)));
    }

    const QList<QStringList> stored = dbfread(store().path(tables::qirnrsdl.tableFile()));
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored[1].first(14).join(u'|'),
              u"000001|徐强|男|汉族|离职|2018-02-02|学徒|入厂|2021-05-06|岗位2021||2022-05-06|岗位2022|"_s);
    EXPECT_EQ(filed(u"第六次所在岗位") + filed(u"工作岗位") + filed(u"学历") + filed(u"出生年月"),
              u"岗位2025岗位2025本科1968.07.19"_s);
    EXPECT_EQ(valuesOf(onDisk(tables::qirnxszk), u"工作岗位").count(u"岗位2025"_s), 2);
    // With all six postings filled, the current one in the standing is the fifth, 岗位2024, and not
    // the last.
    EXPECT_EQ(transfers.standing(xu)->current.post, u"岗位2024"_s);

    const FolderImage before = imageOf(root());
    EXPECT_THAT(refusalOf([&] { transfers.record(xu, {}, posting(u"2026.01.01", u"厂长")); }),
                HasText(u"只能记录5次"_s));
    EXPECT_THAT(refusalOf([&] { transfers.record({u"9", u"无名"}, {}, {}); }), HasText(u"不在员工档案中"_s));
    EXPECT_EQ(differences(before, imageOf(root())), QStringList());
}

TEST_F(Register, AnItemNamedLikeAPostingNeverOverwritesIt)
{
    // These items bear the names of the register's own columns. The register must keep its
    // postings there, so the first post stays 学徒, while the employee table's item of the same name
    // receives the new post 钳工.
    addItems({dbf::Column::text(u"首次所在岗位", 60), dbf::Column::date(u"第二次在岗时间")});
    settings().setPostItem(u"首次所在岗位"_s);
    recordCareer(xu, {posting(u"2020.03.01", u"学徒"), posting(u"2023.03.01", u"车工")});
    TransferRegister(store()).correct(xu, 1, posting(u"2023.04.01", u"钳工"));
    EXPECT_EQ(filed(u"首次所在岗位") + filed(u"第二次在岗时间"), u"学徒2023.04.01"_s);
    EXPECT_EQ(valuesOf(store().employees(), u"首次所在岗位").first(), u"钳工"_s);
}

TEST_F(Register, ACorrectionLeavesTheLatestPostAndNeverNone)
{
    recordTwoCareers();
    TransferRegister transfers(store());
    // Correcting an earlier transfer must not touch the employee's post, which follows the latest
    // posting that has one. Once the second transfer loses its post, that is the first transfer's
    // 钳工.
    transfers.correct(xu, 1, posting(u"2023.03.01", u"钳工"));
    EXPECT_EQ(postOf(xu), u"班组长"_s);
    transfers.correct(xu, 2, posting(u"2026.01.01", u""));
    EXPECT_EQ(postOf(xu) + filed(u"工作岗位"), u"钳工钳工|会计"_s);

    const store::EmployeeKey chen(u"000003", u"陈平");
    const QString held = postOf(chen);
    // No posting of this employee has a post, so the one in the employee file has to stay.
    transfers.record(chen, {}, posting(u"2026.01.01", u""));
    transfers.correct(chen, 1, posting(u"2026.02.02", u""));
    EXPECT_EQ(postOf(chen), held);
    EXPECT_NE(held, QString());
}

TEST_F(Register, RegisterAndEmployeeChangeTogetherOrNotAtAll)
{
    recordTwoCareers();
    // The change has to go through the store handed in, not the test's own. 陈平 has no register row
    // yet, so this sweep covers adding one, and the next covers changing an existing one.
    sweepFaults(root(), [](store::Store& store) {
        TransferRegister(store).record({u"000003", u"陈平"}, posting(u"2020.01.01", u"质检", u"入厂"),
                                       posting(u"2026.01.01", u"科员", u"借调"));
    });
    sweepFaults(root(), [&](store::Store& store) {
        TransferRegister(store).correct(liu, 1, posting(u"2025.04.01", u"出纳", u"更正"));
    });
}

} // namespace
} // namespace tolvenar::test
