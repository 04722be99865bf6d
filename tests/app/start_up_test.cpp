/*
 * Prepares program folders of several kinds and compares images of them taken before and after. A
 * start has two permitted results: whatever was missing is laid down completely, or it is refused
 * and the folder is exactly as it was. Shortage of space, injected faults and a picture folder
 * that is no real folder are used to force refusals. A folder is laid down afresh before each
 * start that has to be judged on its own.
 */
#include "app/start_up.h"
#include "store/photos.h"
#include "support/fault_sweep.h"
#include "support/full_disk.h"
#include "support/planted.h"
#include "support/readers.h"
#include "support/store_fixture.h"

#include <QDirIterator>
#include <QImage>

namespace tolvenar::test {
namespace {

using StartUp = StoreTest;

// Fills in a callback that does nothing and leaves a function of the store alone, the form in
// which sweepFaults() takes it.
void prepare(store::Store& store)
{
    app::prepareProgramFolder(store, [] {});
}

/// Every file and folder under `folder`, so that a folder left behind empty shows too.
QStringList entriesOf(const QString& folder)
{
    // Cutting off the folder's own path makes lists comparable, and an entry reads like "/images".
    // The list is sorted because the iterator promises no order.
    QStringList entries;
    for (QDirIterator found(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
         found.hasNext();)
        entries.append(found.next().mid(folder.size()));
    entries.sort();
    return entries;
}

TEST_F(StartUp, OnANearlyFullDiskItStartsWholeOrChangesNothing)
{
    // The sample lacks the register, the archive and the pictures; a new folder lacks everything.
    for (const QString& sample : {u"folder-current"_s, QString()}) {
        SCOPED_TRACE(sample.toStdString());
        // An empty sample name stands for a new folder. Each round needs this anew, because a
        // start that succeeds fills the folder.
        const auto fresh = [&] { sample.isEmpty() ? layDown({}, root()) : copySample(sample); };
        fresh();
        const FolderImage before = imageOf(root());
        const QStringList entriesBefore = entriesOf(root());
        // A start with all the room it wants provides the image that every later successful start
        // has to match.
        prepare(store());
        const FolderImage after = imageOf(root());

        int refused = 0;
        // Doubles from 256 up to 524288 bytes, which makes twelve rounds for each folder.
        for (rlim_t room = 256; room < 1024 * 1024; room *= 2) {
            fresh();
            store::Store starting(root(), files, clock);
            QString refusal;
            {
                // The limit ends with this block, so that comparing the folder afterwards is not
                // affected by it.
                const FullDisk full(room);
                refusal = refusalOf([&] { prepare(starting); });
            }
            if (refusal.isEmpty()) {
                EXPECT_EQ(differences(imageOf(root()), after), QStringList()) << room;
                continue;
            }
            ++refused;
            EXPECT_THAT(refusal, HasText(u"无法写入"_s));
            // The image compares files and their content; the list of entries also catches a
            // folder that was made and left behind empty.
            EXPECT_EQ(differences(imageOf(root()), before), QStringList()) << room;
            EXPECT_EQ(entriesOf(root()), entriesBefore) << room;
        }
        // At least four rounds must have been refused, otherwise the limit hardly took effect and
        // the rounds would show little.
        EXPECT_GT(refused, 3);
    }
}

TEST_F(StartUp, ANewFolderIsLaidDownAllOrNothingAtEveryFault)
{
    layDown({}, root());
    sweepFaults(root(), prepare);
}

/// The paths of the folder's files, in lower case.
QStringList filesOf(const FolderImage& image)
{
    QStringList paths;
    // Samples and program spell names in different case, so paths are compared in lower case.
    for (const auto& [path, content] : image)
        paths.append(path.toLower());
    return paths;
}

TEST_F(StartUp, LaysDownWhatIsMissingAndKeepsWhatIsThere)
{
    const QString importTemplate = u"Excel导入模版.xls"_s;
    const QStringList ours{u"datas/qirnxszk.dbf"_s,  importTemplate.toLower(),  u"images/excel提示图.jpg"_s,
                           u"images/paizhao1.wav"_s, u"images/qirnbjtu1.jpg"_s, u"images/wuzhaopian.jpg"_s};
    // A folder of an earlier release lacks the template, and a clerk may have kept no picture but the
    // background.
    for (const bool keepsBackground : {false, true}) {
        SCOPED_TRACE(keepsBackground ? "background only" : "upgraded");
        layDown({}, root());
        copySample(keepsBackground ? u"folder-current"_s : u"folder-old"_s);
        if (keepsBackground)
            writeFile(root() + u"/images/QIRNBJTU1.JPG"_s, "the clerk's own background");

        store::Store store(root(), files, clock);
        prepare(store);
        const FolderImage after = imageOf(root());
        // A superset is enough, as the sample brings files of its own.
        EXPECT_THAT(filesOf(after), testing::IsSupersetOf(ours));
        if (keepsBackground) {
            // The clerk's file differs from ours only in the case of its name. It must count as
            // present and keep its content.
            EXPECT_EQ(after.at(u"images/QIRNBJTU1.JPG"_s), "the clerk's own background");
        }
        EXPECT_FALSE(QImage(store.photos().placeholder()).isNull());
        // A reader independent of the program opens the template and must find three rows in its
        // first sheet.
        EXPECT_EQ(
            runPython("import sys, xlrd; print(xlrd.open_workbook(sys.argv[1]).sheet_by_index(0).nrows)",
                      {root() + u'/' + importTemplate})
                .trimmed(),
            u"3"_s);

        // Nothing that is there is replaced, and nothing more is laid down.
        writeFile(root() + u'/' + importTemplate, "the clerk's own template");
        // The image is taken after the template has been overwritten, so putting ours back would
        // show as a difference.
        const FolderImage before = imageOf(root());
        prepare(store);
        EXPECT_EQ(differences(before, imageOf(root())), QStringList());
    }
}

TEST_F(StartUp, AnythingButARealFolderAtThePicturesFolderStopsTheStartByNameAndChangesNothing)
{
    const QString victims = outside(u"victims"_s);
    for (const Plant what : everyPlantButAFolder) {
        SCOPED_TRACE(nameOf(what));
        layDown({}, root());
        copySample(u"folder-current"_s);
        // The folder that came with the sample goes first, so that the planted thing is the only
        // one that answers to this name, whatever its case.
        QDir(root() + u"/images"_s).removeRecursively();
        const QString folder = root() + u"/IMAGES"_s;
        plant(folder, what, victims);
        // What stands there is recorded before the start, so that replacing or removing it would
        // show.
        const QString planted = standingAt(folder);
        const QStringList entries = entriesOf(root());
        const FolderImage program = imageOf(root());
        const FolderImage outsideBefore = imageOf(victims);

        store::Store store(root(), files, clock);
        EXPECT_THAT(refusalOf([&] { prepare(store); }), refusesFolderAt(folder, what));
        EXPECT_EQ(standingAt(folder), planted);
        EXPECT_EQ(entriesOf(root()), entries);
        EXPECT_EQ(differences(imageOf(root()), program), QStringList());
        // A link planted here may lead to this folder outside the program's own; nothing may have
        // been written through it.
        EXPECT_EQ(differences(imageOf(victims), outsideBefore), QStringList());
    }
}

} // namespace
} // namespace tolvenar::test
