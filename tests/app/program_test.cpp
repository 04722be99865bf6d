#include "support/running_program.h"
#include "support/store_fixture.h"

namespace tolvenar::test {
namespace {

TEST(Program, StartsOnceInAFolderSurvivesBeingKilledAndEndsThroughItsMenu)
{
    const QTemporaryDir folder;
    const QTemporaryDir home;
    const VirtualDisplay display;
    const QString mainWindow = u"^Tolvenar（V3.1）$"_s;

    RunningProgram first(display, folder.path(), home.path());
    display.waitForWindow(mainWindow);
    EXPECT_TRUE(QFile::exists(folder.filePath(u"datas/qirnxszk.dbf"_s)));
    EXPECT_TRUE(QFile::exists(folder.filePath(u"IMAGES/WUZHAOPIAN.JPG"_s)));

    RunningProgram second(display, folder.path(), home.path());
    display.press(display.waitForWindow(u"^Tolvenar：$"_s), u"Return"_s);
    EXPECT_EQ(second.waitForExit(), EXIT_FAILURE);

    first.kill();
    RunningProgram third(display, folder.path(), home.path());
    // Alt selects the first pad of the menu bar; "退出" is the last.
    display.press(display.waitForWindow(mainWindow), u"alt Left Return"_s);
    EXPECT_EQ(third.waitForExit(), EXIT_SUCCESS);
    EXPECT_FALSE(QFile::exists(folder.filePath(u"Tolvenaris"_s)));
}

} // namespace
} // namespace tolvenar::test
