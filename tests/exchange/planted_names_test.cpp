/*
 * Plants links, folders, pipes and the like where the program is about to write, and checks that
 * nothing is written through them. The plants are given the `victims` folder, which is compared
 * with a fixed image after each step, while the copy itself is read back and restored. What is
 * expected depends on the place: staged names are worked around, a link at a file's own name is
 * replaced, and a folder there is refused by name, as is anything but a real folder where a folder
 * to copy into should be.
 */
#include "core/gbk.h"
#include "core/output_files.h"
#include "core/paths.h"
#include "exchange/outside_folders.h"
#include "exchange/restore.h"
#include "sheet/xlsx_writer.h"
#include "support/planted.h"
#include "support/readers.h"
#include "support/store_fixture.h"
#include "support/workbooks.h"

#include <QDir>

namespace tolvenar::test {
namespace {

using namespace exchange;
namespace tables = store::tables;

class PlantedNames : public StoreTest {
protected:
    void SetUp() override
    {
        useSample();
        writeFile(store().path(u"zhaopian/张三_000001.jpg"_s), "photo");
    }

    /// Plants at `path` something that leads out of the folder, or stands in the way.
    void plant(const QString& path, Plant what) const { test::plant(path, what, victims); }

    /// Plants at every name that a step of a few files could stage in `folder`.
    void plantAtStagedNames(const QString& folder, Plant what) const
    {
        // Covers .0 to .19, each followed by the staged suffix. A step that numbered its files
        // beyond 19 would get past the plants, so the bound must grow with the number of files
        // staged.
        for (int number = 0; number < 20; ++number)
            plant(u"%1/.%2%3"_s.arg(folder, QString::number(number), stagedSuffix), what);
    }

    void expectVictimsUntouched() const
    {
        EXPECT_EQ(differences(imageOf(victims), victimsBefore), QStringList());
    }

    /// A copy that another reader takes for the data folder's, and that a restore takes back.
    void expectWholeCopyIn(const QString& folder)
    {
        // Reading follows links, so a copy that was only a link could still compare equal below;
        // hence this check comes first.
        for (const QString& name : filesIn(folder))
            EXPECT_FALSE(QFileInfo(folder + u'/' + name).isSymLink()) << name;
        for (const store::TableId* id : {&tables::qirnxszk, &tables::qirnrsdl, &tables::qirnsqcd})
            EXPECT_EQ(dbfread(resolvePath(folder, id->tableFile().section(u'/', -1))),
                      dbfread(store().path(id->tableFile())))
                << id->path;
        // Comes last because it writes to the data folder with which the tables above are
        // compared. An empty refusal means that the restore went through.
        EXPECT_EQ(refusalOf([&] { restoreData(store(), folder); }), QString());
    }

    const QString victims = outside(u"victims"_s);
    const QString backup = outside(u"backup"_s);
    // The names and contents that `victims` must show after a step; a file changed, removed or
    // added there counts as a difference.
    const FolderImage victimsBefore = {{u"file"_s, "not ours"}, {u"folder/file"_s, "not ours either"}};
};

TEST_F(PlantedNames, ASaveOrAnExportStagesItsFilesAnewWhateverWasPlanted)
{
    for (const Plant what : everyPlant) {
        for (auto* copyOut : {saveData, exportData}) {
            SCOPED_TRACE(int(what));
            layDown({}, backup);
            plantAtStagedNames(backup, what);
            plantAtStagedNames(backup + u"/Zhaopian"_s, what);
            // A folder or a pipe there is refused by name, below.
            if (what != Plant::Folder && what != Plant::Pipe)
                plant(backup + u"/tolvenar.journal"_s, what);

            copyOut(store(), backup, {});
            expectVictimsUntouched();
            expectWholeCopyIn(backup);
            // The photo is looked for after an export only; comparing the function pointers tells
            // which of the two ran.
            if (copyOut == exportData) {
                EXPECT_EQ(readFile(backup + u"/Zhaopian/张三_000001.jpg"_s), "photo");
            }
        }
    }
}

TEST_F(PlantedNames, AnythingButARealFolderAtAFolderToCopyIntoIsRefusedByNameAndLeftAlone)
{
    const QString photos = backup + u"/Zhaopian"_s;
    const FolderImage program = imageOf(root());
    for (const Plant what : everyPlantButAFolder) {
        using CopyOut = void (*)(store::Store&, const QString&, const Progress&);
        const std::pair<CopyOut, QString> steps[] = {
            {saveData, backup}, {exportData, backup}, {exportData, photos}};
        for (const auto& [copyOut, folder] : steps) {
            SCOPED_TRACE(QString::fromLatin1(nameOf(what)) + u' ' + folder);
            QDir(backup).removeRecursively();
            // The case before may have left something at this name that is no folder.
            QFile::remove(backup);
            // Here only the inner folder is planted, so its parent must be a real one; otherwise
            // the refusal would concern the parent.
            if (folder == photos)
                QDir().mkpath(backup);
            plant(folder, what);
            // Noted before the step, so that the comparison afterwards shows whether the plant was
            // replaced or removed.
            const QString planted = standingAt(folder);
            const FolderImage copy = imageOf(backup);

            EXPECT_THAT(refusalOf([&] { copyOut(store(), backup, {}); }), refusesFolderAt(folder, what));
            EXPECT_EQ(standingAt(folder), planted);
            EXPECT_EQ(differences(imageOf(backup), copy), QStringList());
            EXPECT_EQ(differences(imageOf(root()), program), QStringList());
            expectVictimsUntouched();
        }
    }
}

TEST_F(PlantedNames, ALinkAtACopysNameIsReplacedAndAFolderThereIsRefusedByName)
{
    for (const Plant what : everyPlant) {
        SCOPED_TRACE(int(what));
        layDown({}, backup);
        plant(backup + u"/qirnxszk.fpt"_s, what);
        // Taken with the plant in place, so a refused save has to leave the plant and also add no
        // other copy beside it.
        const FolderImage before = imageOf(backup);
        const FolderImage program = imageOf(root());

        const QString refusal = refusalOf([&] { saveData(store(), backup); });
        expectVictimsUntouched();
        if (what == Plant::Folder) {
            EXPECT_THAT(refusal, HasText(backup + u"/qirnxszk.fpt】"_s));
            EXPECT_EQ(differences(imageOf(backup), before) + differences(imageOf(root()), program),
                      QStringList());
        } else {
            EXPECT_EQ(refusal, QString());
            expectWholeCopyIn(backup);
        }
    }

    layDown({}, backup);
    plant(backup + u"/tolvenar.journal"_s, Plant::Folder);
    EXPECT_THAT(refusalOf([&] { saveData(store(), backup); }),
                testing::AllOf(HasText(backup + u"/tolvenar.journal】"_s), HasText(u"文件夹"_s)));
    // The planted folder is not counted as a file, so an empty list means that no table was copied
    // before the refusal.
    EXPECT_EQ(filesIn(backup), QStringList());
}

TEST_F(PlantedNames, AnOutputFileIsWrittenAnewBesideItsTargetAndReplacesALinkThere)
{
    const QString folder = outside(u"output"_s);
    sheet::Workbook book;
    book.set("A1", u"名单"_s);
    // Pairs each writer with a reader of its format, so one loop serves both. writeXlsx is given
    // 名单 without an ending, while `name` is that of the finished file, 名单.xlsx, where the second
    // half plants.
    const struct {
        std::function<QString()> write;
        std::function<QString(const QString&)> read;
        QString name;
    } outputs[] = {
        {[&] { return writeOutputFile(files, folder, u"名单.txt"_s, gbk::encode(u"名单")); },
         [](const QString& path) { return gbk::decode(readFile(path)); }, u"名单.txt"_s},
        {[&] { return writeXlsx(book, files, folder, u"名单"_s).path; },
         [](const QString& path) { return readXlsx(path).at("A1"); }, u"名单.xlsx"_s},
    };
    for (const auto& [write, read, name] : outputs) {
        for (const Plant what : everyPlant) {
            SCOPED_TRACE(name + QString::number(int(what)));
            layDown({}, folder);
            plantAtStagedNames(folder, what);
            // Reads from the path that the writer returns, so that path has to be the finished
            // file and not a staged one.
            EXPECT_EQ(read(write()), u"名单"_s);
            expectVictimsUntouched();

            // Emptied again, so that the second half meets only the plant at the target's own
            // name.
            layDown({}, folder);
            plant(folder + u'/' + name, what);
            const QString refusal = refusalOf(write);
            expectVictimsUntouched();
            if (what == Plant::Folder) {
                EXPECT_THAT(refusal, HasText(folder + u'/' + name + u'】'));
                // The image has to consist of the planted folder's one file, so a staged file left
                // behind by the refused write would fail here too.
                EXPECT_EQ(imageOf(folder), (FolderImage{{name + u"/file"_s, "planted"}}));
            } else {
                EXPECT_EQ(refusal, QString());
                EXPECT_FALSE(QFileInfo(folder + u'/' + name).isSymLink());
                EXPECT_EQ(read(folder + u'/' + name), u"名单"_s);
            }
        }
    }
}

} // namespace
} // namespace tolvenar::test
