#include "ui/keys.h"
#include "ui/theme.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

/// What the leak checker passes over: PulseAudio's connection, which Qt Multimedia keeps for the life of the
/// process and drops without freeing when no sound server answers. Only PulseAudio's own allocators name it;
/// the quick unwinder sees no further, and none of our code calls them.
extern "C" const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return "leak:^pa_xmalloc$\nleak:^pa_xmalloc0$\n";
}

/// The sanitizers' runtime misreads the thread-local blocks of libraries opened late (the picture plugins'
/// libjpeg) once the thread's block table has moved, and its leak check then ends in a crash of its own.
/// Without that tracking those blocks are not searched for pointers, which can only make the leak check
/// stricter.
extern "C" const char* __asan_default_options() // NOLINT(bugprone-reserved-identifier)
{
    return "intercept_tls_get_addr=0";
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
