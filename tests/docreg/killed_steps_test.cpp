/*
 * Runs the archiving of 2024 through killAtEachOperation and checks what a newly started store
 * makes of the folder left behind. Each test first fills the tables and takes an image of the
 * folder, from which the killed runs start. The check then opens a second store on the left folder
 * and calls recover() before it looks at anything, as the state before recovery is not what is
 * promised.
 */
#include "docreg/year_archive.h"
#include "documents.h"
#include "support/killed_program.h"

#include <QDir>

namespace tolvenar::test {
namespace {

using namespace docreg;
constexpr Kind in = Kind::Incoming;
constexpr Kind out = Kind::Outgoing;

using KilledSteps = RegisterTablesTest;

void archive2024(store::Store& store)
{
    archiveYear(store, 2024, noClashExpected);
}

TEST_F(KilledSteps, AKilledArchiveLeavesTheYearArchivedOrNotAtAll)
{
    // One document of each kind belongs to 2024 and must move with the year. The one from 2025
    // must stay in the current table whether the archive came about or not.
    appendUnchecked(store(), document(in, u"202400001", u"甲文件"), 2024);
    appendUnchecked(store(), document(out, u"机厂[2024]1号", u"乙文件"), 2024);
    appendUnchecked(store(), document(in, u"202500001", u"丙文件"), 2025);
    const FolderImage before = imageOf(root());
    const QString left = outside(u"left"_s);
    const QString folder = archiveFolder(2024);

    const int kills = killAtEachOperation(before, root(), left, clock, archive2024, [&] {
        store::Store started(left, files, clock);
        started.recover();
        EXPECT_EQ(leftovers(left), QStringList());
        // The archive folder's presence settles which outcome is expected. The list of years, the
        // current table and the archive tables must all agree with it, so a half-done step fails
        // here.
        const bool archived = QFileInfo(left + u'/' + folder).isDir();
        EXPECT_EQ(archivedYears(started).contains(2024), archived);
        EXPECT_EQ(contentOf(started, in),
                  archived ? u"202500001:丙文件"_s : u"202400001:甲文件 202500001:丙文件"_s);
        if (archived) {
            EXPECT_EQ(contentOf(started, in, archiveTable(2024, in)), u"202400001:甲文件"_s);
            EXPECT_EQ(contentOf(started, out, archiveTable(2024, out)), u"机厂[2024]1号:乙文件"_s);
        }
    });
    // Without a minimum, the test would also pass if the check had hardly run.
    EXPECT_GT(kills, 10);
}

TEST_F(KilledSteps, RecoveryKeepsAFolderThatStoodBeforeOrThatTheClerkFilled)
{
    appendUnchecked(store(), document(in, u"202400001", u"甲文件"), 2024);
    const FolderImage before = imageOf(root());
    const QString left = outside(u"left"_s);
    const QString folder = u'/' + archiveFolder(2024);
    const struct {
        const char* what;
        std::function<void()> beforeTheStep;
        std::function<void()> beforeTheStart;
    } cases[] = {
        // The clerk's own empty folder at the archive's name is used, and never taken away.
        {"a folder that stood there", [&] { QDir().mkpath(root() + folder); }, [] {}},
        // A folder that the step made, and into which the clerk put something before the next start.
        {"a folder filled since", [] {},
         [&] {
             // A kill can come before the folder is made, and then there is nothing to fill.
             if (QFileInfo(left + folder).isDir())
                 writeFile(left + folder + u"/说明.txt"_s, "the clerk's");
         }},
    };
    for (const auto& [what, beforeTheStep, beforeTheStart] : cases) {
        SCOPED_TRACE(what);
        killAtEachOperation(
            before, root(), left, clock, archive2024,
            [&] {
                // Noted before the new store starts, because recovery must neither remove the
                // folder nor make one where none stood.
                const bool stood = QFileInfo(left + folder).isDir();
                beforeTheStart();
                store::Store started(left, files, clock);
                started.recover();
                EXPECT_EQ(QFileInfo(left + folder).isDir(), stood);
            },
            beforeTheStep);
    }
}

} // namespace
} // namespace tolvenar::test
