#pragma once

#include "core/file_system.h"
#include "store/store.h"
#include "support/folders.h"

#include <climits>
#include <functional>

namespace tolvenar::test {

/// Real files, and a program that is killed at its n-th file operation (counted from 0): what the disk
/// holds then, links and empty folders included, is copied to `left`, and Killed is thrown. A kill, unlike a
/// power cut, loses nothing that was written.
class KilledProgram : public FileSystem {
public:
    struct Killed {};

    KilledProgram(QString root, QString left, int killedAt = INT_MAX);

    int operations() const { return operations_; }

    void write(const QString& path, std::span<const BytesView> pieces) override;
    void rewrite(const QString& path, std::span<const BytesView> pieces) override;
    void patch(const QString& path, qint64 offset, BytesView bytes) override;
    void rename(const QString& from, const QString& to) override;
    void remove(const QString& path) override;
    void removeFolder(const QString& path) override;
    void makeFolder(const QString& path) override;
    void sync(const QString& path) override;
    void syncFolder(const QString& path) override;

private:
    void begin();

    QString root_;
    QString left_;
    int killedAt_;
    int operations_ = 0;
};

/// Runs `step` on the program folder `root` again and again, each time laid down anew as `before` and
/// then readied by `prepare`: killed at its first file operation, then at its second, and so on, until a
/// run goes to its end. After each kill `killed` looks at what is left in `left`. Returns the kills.
int killAtEachOperation(
    const FolderImage& before, const QString& root, const QString& left, const Clock& clock,
    const std::function<void(store::Store&)>& step, const std::function<void()>& killed,
    const std::function<void()>& prepare = [] {});

/// Copies the folder `from` as it stands, links and empty folders included, to `to`, which goes first.
void copyFolder(const QString& from, const QString& to);

/// What a start after a kill would find that no step of the program should leave behind: every name in
/// the folder and below it that is staged, and the journal.
QStringList leftovers(const QString& programFolder);

} // namespace tolvenar::test
