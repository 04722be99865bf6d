#include "core/gbk.h"
#include "core/output_files.h"
#include "core/paths.h"
#include "exchange/outside_folders.h"
#include "exchange/restore.h"
#include "sheet/xlsx_writer.h"
#include "support/readers.h"
#include "support/store_fixture.h"
#include "support/workbooks.h"

#include <QDir>

namespace tolvenar::test {
namespace {

using namespace exchange;
namespace tables = store::tables;

/// What someone who wants in could leave at a name in a folder that the clerk lets us write into.
enum class Plant { LinkToFile, LinkToNothing, LinkToFolder, Folder };
constexpr Plant everyPlant[] = {Plant::LinkToFile, Plant::LinkToNothing, Plant::LinkToFolder, Plant::Folder};

class PlantedNames : public StoreTest {
protected:
    void SetUp() override
    {
        useSample();
        writeFile(store().path(u"zhaopian/张三_000001.jpg"_s), "photo");
        writeFile(victims + u"/file"_s, "not ours");
        writeFile(victims + u"/folder/file"_s, "not ours either");
    }

    /// Plants at `path` something that leads out of the folder, or a folder of its own.
    void plant(const QString& path, Plant plant) const
    {
        QDir().mkpath(QFileInfo(path).path());
        switch (plant) {
        case Plant::LinkToFile: QFile::link(victims + u"/file"_s, path); break;
        case Plant::LinkToNothing: QFile::link(victims + u"/made"_s, path); break;
        case Plant::LinkToFolder: QFile::link(victims + u"/folder"_s, path); break;
        case Plant::Folder: writeFile(path + u"/file"_s, "planted"); break;
        }
    }

    /// Plants at every name that a step of a few files could stage in `folder`.
    void plantAtStagedNames(const QString& folder, Plant what) const
    {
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
        for (const QString& name : filesIn(folder))
            EXPECT_FALSE(QFileInfo(folder + u'/' + name).isSymLink()) << name;
        for (const store::TableId* id : {&tables::qirnxszk, &tables::qirnrsdl, &tables::qirnsqcd})
            EXPECT_EQ(dbfread(resolvePath(folder, id->tableFile().section(u'/', -1))),
                      dbfread(store().path(id->tableFile())))
                << id->path;
        EXPECT_EQ(refusalOf([&] { restoreData(store(), folder); }), QString());
    }

    const QString victims = outside(u"victims"_s);
    const QString backup = outside(u"backup"_s);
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
            if (what != Plant::Folder)
                plant(backup + u"/tolvenar.journal"_s, what);

            copyOut(store(), backup, {});
            expectVictimsUntouched();
            expectWholeCopyIn(backup);
            if (copyOut == exportData) {
                EXPECT_EQ(readFile(backup + u"/Zhaopian/张三_000001.jpg"_s), "photo");
            }
        }
    }
}

TEST_F(PlantedNames, ALinkAtThePhotosSubfolderGivesWayToAFolderOfItsOwn)
{
    for (const Plant what : {Plant::LinkToFile, Plant::LinkToNothing, Plant::LinkToFolder}) {
        SCOPED_TRACE(int(what));
        layDown({}, backup);
        plant(backup + u"/Zhaopian"_s, what);

        exportData(store(), backup, {});
        expectVictimsUntouched();
        EXPECT_FALSE(QFileInfo(backup + u"/Zhaopian"_s).isSymLink());
        EXPECT_EQ(readFile(backup + u"/Zhaopian/张三_000001.jpg"_s), "photo");
        expectWholeCopyIn(backup);
    }
}

TEST_F(PlantedNames, ALinkAtACopysNameIsReplacedAndAFolderThereIsRefusedByName)
{
    for (const Plant what : everyPlant) {
        SCOPED_TRACE(int(what));
        layDown({}, backup);
        plant(backup + u"/qirnxszk.fpt"_s, what);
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
    EXPECT_EQ(filesIn(backup), QStringList());
}

TEST_F(PlantedNames, AnOutputFileIsWrittenAnewBesideItsTargetAndReplacesALinkThere)
{
    const QString folder = outside(u"output"_s);
    sheet::Workbook book;
    book.set("A1", u"名单"_s);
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
            EXPECT_EQ(read(write()), u"名单"_s);
            expectVictimsUntouched();

            layDown({}, folder);
            plant(folder + u'/' + name, what);
            const QString refusal = refusalOf(write);
            expectVictimsUntouched();
            if (what == Plant::Folder) {
                EXPECT_THAT(refusal, HasText(folder + u'/' + name + u'】'));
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
