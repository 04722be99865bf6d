#include "app/launches.h"

#include "core/errors.h"
#include "core/output_files.h"

#include <QFile>

namespace tolvenar::app {

bool countEarlyLaunch(store::Store& store)
{
    constexpr int earlyLaunches = 10;
    // Outside the data folder, so that a restore does not bring the tips back.
    const QString name = u"tolvenar.launches"_s;

    QFile counter(store.path(name));
    const uint earlier = counter.open(QIODevice::ReadOnly) ? counter.read(16).trimmed().toUInt() : 0;
    counter.close();
    if (earlier >= earlyLaunches)
        return false;
    try {
        writeOutputFile(store.files(), store.root(), name, std::to_string(earlier + 1));
    } catch (const WriteError&) {
        // Tips that show once too often are no reason to keep the clerk from the records.
    }
    return true;
}

} // namespace tolvenar::app
