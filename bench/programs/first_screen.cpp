// Usage, in a program folder: first_screen NAME
// Shows the main window and chooses that menu entry, as the clerk does with the first screen of the day,
// when no font, icon or table of it has been used yet. Prints the seconds up to the painted screen, and
// the most mebibytes that the process has held.

#include "app/main_window.h"
#include "app/screens.h"
#include "hasty_desk.h"
#include "memory_watch.h"
#include "store/installation.h"
#include "ui/theme.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTest>

#include <iostream>

using namespace tolvenar;

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    ui::installTheme();
    FileSystem files;
    const Clock clock;
    store::Store store(QDir::currentPath(), files, clock);
    store::prepareDataFolder(store);

    bench::HastyDesk desk;
    app::MainWindow window(store, desk);
    window.open();
    if (!QTest::qWaitForWindowExposed(&window))
        return EXIT_FAILURE;
    bench::finishPainting();

    QElapsedTimer timer;
    timer.start();
    app::openScreen(window.workspace().context(), QApplication::arguments().value(1));
    bench::finishPainting();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;

    if (window.workspace().screens().isEmpty())
        return EXIT_FAILURE;
    std::cout << seconds << ' ' << bench::peakMebibytes() << std::endl;
}
