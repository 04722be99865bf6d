/*
 * Builds absolute paths from macros that must expand to string literals, since they are joined to
 * others at compile time.
 */
#include "support/locations.h"

namespace tolvenar::test {

QString testFile(const QString& relative)
{
    return QString::fromUtf8(TESTS_FOLDER "/") + relative;
}

QString programPath()
{
    return QString::fromUtf8(BUILD_FOLDER "/tolvenar");
}

QString launcherPath()
{
    return QString::fromUtf8(BUILD_FOLDER "/launcher/tolvenar");
}

} // namespace tolvenar::test
