/*
 * Checks how names are turned into paths and how files are replaced without losing the earlier
 * content. FaultyDisk makes a chosen disk operation fail, and the folder or the refusal is then
 * compared with what the clerk should find. The journal is tested both as bytes, which must be
 * whole and stay within the root, and through commits that fail at one operation after another.
 */
#include "core/journal.h"
#include "core/output_files.h"
#include "core/paths.h"
#include "support/checks.h"
#include "support/faulty_disk.h"

#include <QTemporaryDir>

namespace tolvenar::test {
namespace {

TEST(Paths, ResolveWithoutRegardToCaseOrSlash)
{
    const QTemporaryDir folder;
    writeFile(folder.filePath(u"Images/wuzhaopian.jpg"_s), "x");
    // Folder, file name and separator all differ from what is on disk, as they may in paths
    // written for Windows.
    EXPECT_EQ(readFile(resolvePath(folder.path(), u"IMAGES\\WUZHAOPIAN.JPG"_s)), "x");
}

TEST(Paths, ANameMadeFromDataStaysInItsFolder)
{
    EXPECT_EQ(safeFileName(u"张三_001"), u"张三_001"_s);
    // Separators become their full-width forms, and the line break is dropped.
    EXPECT_EQ(safeFileName(u"../a\\b:\n"), u"..／a＼b："_s);
    EXPECT_NE(safeFileName(u".."), u".."_s);
    // 300 characters take 900 bytes in UTF-8, while common file systems end a name at 255.
    EXPECT_LT(safeFileName(QString(300, u'长')).toUtf8().size(), 250);
}

TEST(Journal, ATornOrEscapingJournalIsNeverCarriedOut)
{
    using enum JournalEntry::Action;
    const Bytes whole = encodeJournal({{Patch, u"datas/a.dbf"_s, 7, "abc"}});
    // Unless the whole journal decodes, the rejections below would prove nothing.
    ASSERT_TRUE(decodeJournal(whole));
    for (size_t place = 0; place < whole.size(); ++place) {
        Bytes flipped = whole;
        // One changed bit in any byte must be noticed, and so must a cut at any length, down to
        // the empty journal.
        flipped[place] ^= 1;
        EXPECT_FALSE(decodeJournal(flipped)) << place;
        EXPECT_FALSE(decodeJournal(whole.substr(0, place))) << place;
    }
    // These are encoded properly, so it is the path that must be refused. The last one looks
    // local, but its second ".." climbs above the root.
    for (const QString& path : {u"../a"_s, u"/etc/a"_s, u"datas/../../a"_s})
        EXPECT_FALSE(decodeJournal(encodeJournal({{Remove, path}}))) << path;
}

TEST(FileSystem, APatchNeverWritesThroughALink)
{
    const QTemporaryDir folder;
    const QString outside = folder.filePath(u"outside.dbf"_s);
    const QString table = folder.filePath(u"QIRNXSZK.DBF"_s);
    writeFile(outside, "old");
    // An ordinary write to the table would follow the link and change the file outside.
    QFile::link(outside, table);
    EXPECT_THAT(refusalOf([&] { FileSystem().patch(table, 0, "new"); }),
                HasText(u"【%1】！\n原因：它是一个链接"_s.arg(table)));
    EXPECT_EQ(readFile(outside), "old");
}

TEST(OutputFiles, AFullDiskLeavesTheEarlierFile)
{
    const QTemporaryDir folder;
    writeFile(folder.filePath(u"LIST.TXT"_s), "old");
    // Operation 0 fails, which is the very first one.
    FaultyDisk full(folder.path(), 0);
    EXPECT_THROW(writeOutputFile(full, folder.path(), u"list.txt"_s, "newer"), WriteError);
    // Comparing the whole folder also shows that no half-written file is left behind.
    EXPECT_EQ(imageOf(folder.path()), (FolderImage{{u"LIST.TXT"_s, "old"}}));

    // The disk fails just once, so the same call now succeeds. It replaces LIST.TXT under its
    // existing spelling and does not add a second file.
    writeOutputFile(full, folder.path(), u"list.txt"_s, "newer");
    EXPECT_EQ(imageOf(folder.path()), (FolderImage{{u"LIST.TXT"_s, "newer"}}));
}

TEST(Journal, AFailureNamesTheFileThatWasToBeReplacedAndNeverAStagedOne)
{
    const QTemporaryDir folder;
    const QString root = folder.path();
    const QString table = root + u"/datas/QIRNXSZK.DBF"_s;
    const QString list = root + u"/LIST.TXT"_s;
    // It comes first among the changes, and a failure never names it: the clerk hears of a file being saved.
    const QString index = root + u"/datas/QIRNXSZK.CDX"_s;
    writeFile(table, "old");
    writeFile(list, "old");
    const struct {
        std::function<void(FileSystem&)> step;
        QString target;
    } steps[] = {
        {[&](FileSystem& files) {
             // The commit removes this file, so it must be put back before every run.
             writeFile(index, "old");
             Journal(files, root)
                 .commit({{index, file_change::Remove{}},
                          {table, file_change::Write{"new"}},
                          {root + u"/datas/QIRNXSZK.FPT"_s, file_change::Write{"memo"}}});
         },
         table},
        {[&](FileSystem& files) { writeOutputFile(files, root, u"list.txt"_s, "list"); }, list},
    };
    for (const auto& [step, target] : steps) {
        // An undisturbed run counts the operations; the loop then repeats the step and fails a
        // different one each time.
        FaultyDisk undisturbed(root);
        step(undisturbed);
        QStringList named;
        for (int failing = 0; failing < undisturbed.operations(); ++failing) {
            FaultyDisk full(root, failing);
            try {
                named.append(refusalOf([&] { step(full); }));
            } catch (const Failure&) {
                // Past the commit point the outcome is left to recovery, and the program ends.
                continue;
            }
            // Nor is the journal, which the clerk does not know of.
            EXPECT_THAT(named.back(),
                        testing::Not(testing::AnyOf(HasText(stagedSuffix.toString()),
                                                    HasText(u"tolvenar.journal"_s), HasText(index))))
                << failing;
        }
        // The closing bracket directly after the path rules out a staged name that merely begins
        // with it. At least one failure has to name the target, or the checks above could pass on
        // vague messages.
        EXPECT_THAT(named, testing::Contains(HasText(target + u'】'))) << target;
    }
}

} // namespace
} // namespace tolvenar::test
