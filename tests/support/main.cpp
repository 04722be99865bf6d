#include "ui/keys.h"
#include "ui/theme.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

/// Qt and the libraries under it keep caches until the process ends. GLib formats some of what it keeps
/// through the C library's vasprintf, which the quick unwinder cannot see past, so that GLib is not in the
/// stack; none of our code calls it.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libglib-2.0\nleak:libgobject-2.0\nleak:libgstreamer\nleak:libpulse\n"
           "leak:^__vasprintf_internal$\n";
}

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir runtimeFolder;
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toLocal8Bit());
    const QApplication application(argc, argv);
    tolvenar::ui::installTheme();
    tolvenar::ui::installKeys();
    return RUN_ALL_TESTS();
}
