#pragma once

#include "core/file_system.h"
#include "support/folders.h"

#include <climits>
#include <memory>
#include <set>

namespace tolvenar::test {

/// Real files whose n-th operation goes wrong. It also knows what a power cut would leave of a folder.
class FaultyDisk : public FileSystem {
public:
    enum class Fault {
        Once,     ///< that operation fails
        ForGood,  ///< that one and all later ones fail
        PowerCut, ///< the program gets no further: PowerCut is thrown
    };
    struct PowerCut {};

    /// Operations are counted from 0. A failing write or patch gets half-way.
    explicit FaultyDisk(const QString& root, int failing = INT_MAX, Fault fault = Fault::Once);

    int operations() const { return operations_; }
    /// The ways in which the folder could come back: with or without the names, and with or without the
    /// contents, that were never synced.
    std::set<FolderImage> afterPowerCut() const;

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
    struct File {
        Bytes written;
        Bytes synced;
    };
    using Names = std::map<QString, std::shared_ptr<File>>;

    void begin(const QString& path);
    void change(const QString& path, BytesView bytes, const std::function<void(BytesView)>& perform);

    QString root_;
    int failing_;
    Fault fault_;
    int operations_ = 0;
    Names names_;
    Names syncedNames_;
    std::set<QString> unsyncedFolders_;
};

} // namespace tolvenar::test
