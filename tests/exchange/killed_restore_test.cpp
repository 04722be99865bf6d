/*
 * Breaks a restore off partway and checks that the next start finds either the employees from
 * before it or those of the backup. The fixture saves a backup of two employees, then adds to the
 * program folder a third one and a memo item, so the two outcomes can be told apart by their
 * names. The folder as it stood at the break goes to `left`, where namesIn opens a store and
 * recovers it before reading.
 */
#include "exchange/outside_folders.h"
#include "exchange/restore.h"
#include "store/employee_key.h"
#include "store/transaction.h"
#include "support/killed_program.h"
#include "support/store_fixture.h"

#include <QDir>

namespace tolvenar::test {
namespace {

using namespace exchange;
namespace tables = store::tables;

class KilledRestore : public StoreTest {
protected:
    /// A backup of two employees, and then a third one and a transfer that only this folder holds, under an
    /// item that the backup lacks.
    void SetUp() override
    {
        useNewFolder();
        addEmployee(u"000001", u"徐强");
        addEmployee(u"000002", u"林芳");
        // The save has to come before the third employee; taken later, the backup would hold the
        // same names and `before` would equal the outcome of a restore.
        saveData(store(), backup);
        // A backup without them: those here stay, in step with the items restored.
        for (const store::TableId* id : tables::companions) {
            for (const QString& file : {id->tableFile(), id->memoFile()})
                QFile::remove(resolvePath(backup, QFileInfo(file).fileName()));
        }
        addItems({dbf::Column::memo(u"本厂备注")});
        addEmployee(u"000003", u"后来的");
        store::Transaction transaction(store());
        dbf::Table& transfers = transaction.edit(tables::qirnrsdl);
        const int row = store::EmployeeKey(u"000001", u"徐强").appendTo(transfers);
        transfers.setText(row, transfers.columnIndex(u"本厂备注"), u"只在本厂");
        transaction.commit();
    }

    // Recovers first, as a start of the program would, so the names are those of a settled folder.
    // This changes `folder`: what an interrupted step left there must be listed before the call.
    QStringList namesIn(const QString& folder)
    {
        store::Store started(folder, files, clock);
        started.recover();
        return valuesOf(started.employees(), u"姓名");
    }

    const QString backup = outside(u"backup"_s);
    const QString left = outside(u"left"_s);
    // Three names before, two after. A mixture such as 徐强 with 后来的 matches neither list and so
    // fails the test.
    const QStringList before{u"徐强"_s, u"林芳"_s, u"后来的"_s};
    const QStringList restored{u"徐强"_s, u"林芳"_s};
};

TEST_F(KilledRestore, AKillAtAnyMomentLeavesTheOldDataOrTheRestoredAndNothingElse)
{
    const int kills = killAtEachOperation(
        imageOf(root()), root(), left, clock,
        [&](store::Store& killed) {
            // The backup lacks 本厂备注, so the restore asks before dropping it; answering true lets
            // it run on to its end.
            ASSERT_TRUE(restoreData(killed, backup, {}, [](const QString&) { return true; }));
        },
        [&] {
            const QStringList names = namesIn(left);
            EXPECT_TRUE(names == before || names == restored) << names.join(u' ').toStdString();
            EXPECT_EQ(leftovers(left), QStringList());
        });
    // Guards against an empty success: with few operations to be killed at, the checks above would
    // hardly have run.
    EXPECT_GT(kills, 20);
    EXPECT_EQ(leftovers(root()), QStringList());
}

TEST_F(KilledRestore, WhatIsTriedOutWhileTheQuestionIsOpenLiesInTheProgramFolderAndGoesAtTheNextStart)
{
    // Nothing goes where the clerk does not look.
    const QString temporary = outside(u"temporary"_s);
    // Optional, because a variable that was not set must be unset again afterwards, not set to an
    // empty text; the environment outlives this test.
    const std::optional<QByteArray> temporaryBefore =
        qEnvironmentVariableIsSet("TMPDIR") ? std::optional(qgetenv("TMPDIR")) : std::nullopt;
    qputenv("TMPDIR", QFile::encodeName(temporary));
    QStringList whileAsked;
    QStringList temporaryWhileAsked;
    const bool answered = restoreData(store(), backup, {}, [&](const QString& loss) {
                              EXPECT_THAT(loss, HasText(u"本厂备注"_s));
                              // The power fails while the question is open.
                              copyFolder(root(), left);
                              // Listed before namesIn recovers the copy, since recovery is
                              // expected to clear the staged folder away.
                              whileAsked = leftovers(left);
                              temporaryWhileAsked = QDir(temporary).entryList(
                                  QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
                              return false;
                          }).has_value();
    if (temporaryBefore)
        qputenv("TMPDIR", *temporaryBefore);
    else
        qunsetenv("TMPDIR");
    EXPECT_FALSE(answered);
    EXPECT_EQ(whileAsked, QStringList{u".restore.tolvenar-new"_s});
    EXPECT_EQ(temporaryWhileAsked, QStringList());

    EXPECT_EQ(namesIn(left), before);
    EXPECT_EQ(leftovers(left), QStringList());
    // "否" leaves nothing either.
    EXPECT_EQ(leftovers(root()), QStringList());
}

TEST_F(KilledRestore, ALinkAtTheRehearsalsNameIsRemovedAndNeverFollowed)
{
    const QString elsewhere = outside(u"elsewhere"_s);
    // Lies at datas/qirnxszk.dbf below the link's target, so a step that wrote or cleared data
    // through the link would hit it.
    writeFile(elsewhere + u"/datas/qirnxszk.dbf"_s, "the clerk's");
    const QString staged = root() + u"/.restore"_s + stagedSuffix.toString();
    for (const auto& step : std::vector<std::function<void()>>{
             [&] { restoreData(store(), backup, {}, [](const QString&) { return true; }); },
             [&] { store::Store(root(), files, clock).recover(); },
         }) {
        ASSERT_TRUE(QFile::link(elsewhere, staged));
        step();
        EXPECT_FALSE(QFileInfo(staged).isSymLink());
        EXPECT_EQ(readFile(elsewhere + u"/datas/qirnxszk.dbf"_s), "the clerk's");
        // QFile::link does not overwrite, so the name must be free for the second step. If the
        // step left nothing there, this does nothing.
        QFile::remove(staged);
    }
}

} // namespace
} // namespace tolvenar::test
