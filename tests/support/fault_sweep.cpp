/*
 * Runs a step on a copy of a program folder, first undisturbed to learn the result and the number
 * of disk operations, then with each kind of fault at each operation in turn. Whatever a fault
 * leaves on the disk goes through Journal's recovery and must then equal the folder before the
 * step or after it. How the step ended decides which of the two is allowed.
 */
#include "support/fault_sweep.h"

#include "support/faulty_disk.h"
#include "support/store_fixture.h"

namespace tolvenar::test {
namespace {

using Fault = FaultyDisk::Fault;
// Unknown stands for an end that does not tell whether the change took hold: a Failure or a power
// cut.
enum class Outcome { Done, Refused, Unknown };

Outcome run(const std::function<void(store::Store&)>& step, const QString& root, FileSystem& files)
{
    const TestClock clock;
    // Each run opens a new store, so nothing that an earlier run held in memory can hide what is
    // on the disk.
    store::Store store(root, files, clock);
    try {
        step(store);
        return Outcome::Done;
    } catch (const Refusal&) {
        return Outcome::Refused;
    } catch (const Failure&) {
        return Outcome::Unknown;
    } catch (const FaultyDisk::PowerCut&) {
        return Outcome::Unknown;
    }
}

FolderImage recovered(const FolderImage& image, const QString& root)
{
    // The root is overwritten with the given remains, so recovery starts from them and not from
    // what the run itself left.
    layDown(image, root);
    UnsyncedFiles files;
    Journal(files, root).recover();
    return imageOf(root);
}

} // namespace

// A failed ASSERT returns from this function alone; the calling test goes on after it.
void sweepFaults(const QString& programFolder, const std::function<void(store::Store&)>& step)
{
    const QTemporaryDir temporary;
    const QString root = temporary.filePath(u"program"_s);
    const FolderImage before = imageOf(programFolder);

    layDown(before, root);
    FaultyDisk undisturbed(root);
    ASSERT_EQ(run(step, root, undisturbed), Outcome::Done);
    const FolderImage after = imageOf(root);
    // With equal images the comparison below could not tell a finished step from one undone.
    ASSERT_FALSE(before == after) << "the step changes nothing";

    // The last round goes one past the final operation, so a run that meets no fault is put
    // through recovery too.
    for (int failing = 0; failing <= undisturbed.operations(); ++failing) {
        for (const Fault fault : {Fault::Once, Fault::ForGood, Fault::PowerCut}) {
            layDown(before, root);
            FaultyDisk disk(root, failing, fault);
            const Outcome outcome = run(step, root, disk);
            for (const FolderImage& left : disk.afterPowerCut()) {
                const FolderImage image = recovered(left, root);
                // Done allows the new state alone and Refused the old one alone; Unknown allows
                // either. A mixture of the two fails in each case.
                ASSERT_TRUE((image == before && outcome != Outcome::Done) ||
                            (image == after && outcome != Outcome::Refused))
                    << "operation " << failing << ", fault " << int(fault) << ", outcome " << int(outcome)
                    << "\nunlike before: " << differences(image, before).join(u' ')
                    << "\nunlike after: " << differences(image, after).join(u' ');
            }
        }
    }
}

} // namespace tolvenar::test
