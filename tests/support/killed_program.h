#pragma once

#include "core/file_system.h"

#include <climits>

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

/// What a start after a kill would find that no step of the program should leave behind: every name in
/// the folder and below it that is staged, and the journal.
QStringList leftovers(const QString& programFolder);

} // namespace tolvenar::test
