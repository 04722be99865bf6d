/*
 * Runs the built program and its launcher as processes of their own and judges them by their
 * windows, exit codes and the files they leave. Windows are found by patterns on their titles, and
 * keys go out only after the window or menu meant to take them has appeared. Temporary folders
 * stand in for the program's folder, the working directory and the user's home, so a file written
 * in the wrong place shows up as an unexpected entry.
 */
#include "app/start_up.h"
#include "support/locations.h"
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

    // The first program still runs in this folder, so the second only puts up a notice under
    // another title and ends with a failure once that is dismissed.
    RunningProgram second(display, folder.path(), home.path());
    display.press(display.waitForWindow(u"^Tolvenar：$"_s), u"Return"_s);
    EXPECT_EQ(second.waitForExit(), EXIT_FAILURE);

    // A killed program gets no chance to tidy up after itself. The third start in the same folder
    // must come up all the same.
    first.kill();
    RunningProgram third(display, folder.path(), home.path());
    // Alt selects the first pad of the menu bar; "退出" is the last.
    display.press(display.waitForWindow(mainWindow), u"alt Left Return"_s);
    EXPECT_EQ(third.waitForExit(), EXIT_SUCCESS);
    // This file stands in the folder while the program runs, as a later test checks, and has to be
    // gone after a regular end.
    EXPECT_FALSE(QFile::exists(folder.filePath(u"Tolvenaris"_s)));
}

TEST(Program, CtrlF4ClosesTheScreenInFrontAsTheWindowSystemSendsIt)
{
    const QTemporaryDir folder;
    const QTemporaryDir home;
    const VirtualDisplay display;
    RunningProgram program(display, folder.path(), home.path());
    const QString mainWindow = display.waitForWindow(u"^Tolvenar（V3.1）$"_s);

    // The main window takes up a new introduction in its title once the settings screen has closed.
    display.press(mainWindow, u"alt Right*3 Down"_s);
    // Keys sent before the menu is up, or before it has gone again, would reach the wrong widget,
    // so both moments are waited for.
    const QString menu = display.waitForMenu(mainWindow);
    display.press(mainWindow, u"Down*4 Return"_s); // 个性化设置
    display.waitUntilGone(menu);
    // The screen opens with the focus in its first box; four Tabs lead from there to the fifth,
    // the introduction.
    display.press(mainWindow, u"Tab*4"_s); // 一句话介绍
    display.type(mainWindow, u"Kai"_s);
    display.press(mainWindow, u"Tab Return"_s); // 确定
    const QString notice = display.waitForWindow(u"^温馨提示：$"_s);
    display.press(notice, u"Return"_s);
    // While the notice is still there, Ctrl+F4 could go to it instead of to the settings screen.
    display.waitUntilGone(notice);
    display.press(mainWindow, u"ctrl+F4"_s);
    // The new title alone shows that the screen has closed. The window found under it must be the
    // same one as before, not a second main window.
    EXPECT_EQ(display.waitForWindow(u"^Tolvenar（V3.1）（Kai）$"_s), mainWindow);
}

/// Everything in `folder`, by name.
QStringList entriesOf(const QString& folder)
{
    // Hidden entries count too, so that a stray dot file is noticed. Without the two dot entries,
    // an empty list means an empty folder. Subfolders are named but not entered.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

TEST(Program, TakesItsFolderAsItsOneArgumentAndTheLauncherMakesTheUsersOwnWhenNoneIsNamed)
{
    const QTemporaryDir folder;
    const QTemporaryDir elsewhere;
    const QTemporaryDir home;
    const VirtualDisplay display;
    const struct {
        QString program;
        QStringList arguments;
        QString programFolder;
    } cases[] = {
        {programPath(), {folder.path()}, folder.path()},
        {launcherPath(), {folder.path()}, folder.path()},
        {launcherPath(), {}, home.filePath(u".local/share/tolvenar"_s)},
    };
    // The second case starts in the folder that the first has already filled; the third has no
    // argument and must end up below the home folder. In each of them the files go to the expected
    // folder and `elsewhere` stays empty.
    for (const auto& [program, arguments, programFolder] : cases) {
        SCOPED_TRACE(program.toStdString());
        RunningProgram running(display, elsewhere.path(), home.path(), arguments, program);
        display.waitForWindow(u"^Tolvenar（V3.1）$"_s);
        EXPECT_TRUE(QFile::exists(programFolder + u"/datas/qirnxszk.dbf"_s));
        EXPECT_TRUE(QFile::exists(programFolder + u"/Tolvenaris"_s));
        EXPECT_TRUE(entriesOf(elsewhere.path()).isEmpty());
    }
}

TEST(Program, ArgumentsThatNameNoOneFolderGetTheUsageAndNothingIsWritten)
{
    const QTemporaryDir elsewhere;
    const QTemporaryDir folder;
    const QTemporaryDir home;
    const QString file = elsewhere.filePath(u"notes.txt"_s);
    writeFile(file, "notes");
    // Two options, a file, a missing path, an empty argument and two forms with one argument too
    // many: each has to be turned down by both executables.
    const QStringList cases[] = {
        {u"--help"_s},
        {u"-h"_s},
        {file},
        {elsewhere.filePath(u"missing"_s)},
        {u""_s},
        {folder.path(), folder.path()},
        {folder.path(), u"--"_s},
    };
    // The launcher makes the user's own folder only when it is named nothing.
    for (const QString& executable : {programPath(), launcherPath()}) {
        for (const QStringList& arguments : cases) {
            SCOPED_TRACE((executable + u' ' + arguments.join(u' ')).toStdString());
            QProcess program;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
            // A leak report at the end would replace the exit code that is checked below.
            environment.insert(u"ASAN_OPTIONS"_s, u"detect_leaks=0"_s);
            environment.insert(u"HOME"_s, home.path());
            // With this variable set, the launcher could make its folder outside HOME, where the
            // check for an empty home would not see it.
            environment.remove(u"XDG_DATA_HOME"_s);
            program.setProcessEnvironment(environment);
            program.setWorkingDirectory(elsewhere.path());
            program.start(executable, arguments);
            ASSERT_TRUE(program.waitForFinished(30'000));
            // An exit code means something only after a normal exit, so this is checked first.
            EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(program.exitCode(), app::usageExitCode);
            EXPECT_THAT(QString::fromUtf8(program.readAllStandardError()),
                        HasText(u"Usage: tolvenar [FOLDER]"_s));
            EXPECT_EQ(entriesOf(elsewhere.path()), QStringList{u"notes.txt"_s});
            EXPECT_TRUE(entriesOf(folder.path()).isEmpty());
            EXPECT_TRUE(entriesOf(home.path()).isEmpty());
            EXPECT_EQ(readFile(file), "notes");
        }
    }
}

} // namespace
} // namespace tolvenar::test
