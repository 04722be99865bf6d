/*
 * Runs file operations on real files and records beside them what has been synced, so that one
 * operation can fail by number and a power cut can be worked out afterwards. Each override goes
 * through begin(), which counts and may throw; those that write bytes reach it by way of change().
 * names_ follows the files as they stand, syncedNames_ the entries of synced folders.
 */
#include "support/faulty_disk.h"

#include "core/errors.h"

namespace tolvenar::test {
namespace {

QString folderOf(const QString& path)
{
    return path.section(u'/', 0, -2);
}

} // namespace

FaultyDisk::FaultyDisk(const QString& root, int failing, Fault fault)
    : root_(root), failing_(failing), fault_(fault)
{
    for (const auto& [path, content] : imageOf(root))
        names_[root + u'/' + path] = std::make_shared<File>(File{content, content});
    // Only the pointers are copied: what rewrite(), patch() or sync() later does to a File shows
    // in both maps.
    syncedNames_ = names_;
}

std::set<FolderImage> FaultyDisk::afterPowerCut() const
{
    // Two maps times two contents give at most four images, and the set merges equal ones.
    std::set<FolderImage> images;
    for (const Names* names : {&names_, &syncedNames_}) {
        for (Bytes File::*content : {&File::written, &File::synced}) {
            FolderImage image;
            for (const auto& [path, file] : *names) {
                // Even a synced name is lost while the new folder that holds it is not yet synced
                // into its parent.
                if (path.startsWith(root_ + u'/') &&
                    (names == &names_ || !unsyncedFolders_.contains(folderOf(path))))
                    image[path.mid(root_.size() + 1)] = (*file).*content;
            }
            images.insert(std::move(image));
        }
    }
    return images;
}

void FaultyDisk::begin(const QString& path)
{
    // With failing_ at 2, operations 0 and 1 pass, 2 fails, and 3 passes only under Once.
    const int number = operations_++;
    if (number < failing_ || (number > failing_ && fault_ == Fault::Once))
        return;
    if (fault_ == Fault::PowerCut)
        throw PowerCut();
    throw WriteError(path, u"磁盘空间不足"_s);
}

void FaultyDisk::change(const QString& path, BytesView bytes, const std::function<void(BytesView)>& perform)
{
    // begin() has yet to count this operation, so operations_ is its own number. The failing one
    // writes half, 2 bytes of 5, and that is recorded before begin() throws.
    if (operations_ <= failing_ || fault_ == Fault::Once) {
        perform(operations_ == failing_ ? bytes.substr(0, bytes.size() / 2) : bytes);
        std::shared_ptr<File>& file = names_[path];
        if (!file)
            file = std::make_shared<File>();
        file->written = readFile(path);
    }
    begin(path);
}

void FaultyDisk::write(const QString& path, std::span<const BytesView> pieces)
{
    Bytes content;
    for (const BytesView piece : pieces)
        content += piece;
    change(path, content, [&](BytesView bytes) {
        FileSystem::write(path, {&bytes, 1});
        // A new file, which only a synced folder holds on to.
        names_.erase(path);
    });
}

void FaultyDisk::rewrite(const QString& path, std::span<const BytesView> pieces)
{
    Bytes content;
    for (const BytesView piece : pieces)
        content += piece;
    change(path, content, [&](BytesView bytes) { FileSystem::rewrite(path, {&bytes, 1}); });
}

void FaultyDisk::patch(const QString& path, qint64 offset, BytesView bytes)
{
    change(path, bytes, [&](BytesView part) { FileSystem::patch(path, offset, part); });
}

void FaultyDisk::rename(const QString& from, const QString& to)
{
    begin(to);
    FileSystem::rename(from, to);
    names_[to] = names_.at(from);
    names_.erase(from);
}

void FaultyDisk::remove(const QString& path)
{
    begin(path);
    FileSystem::remove(path);
    names_.erase(path);
}

void FaultyDisk::removeFolder(const QString& path)
{
    begin(path);
    FileSystem::removeFolder(path);
    std::erase_if(names_, [&](const auto& name) { return name.first.startsWith(path + u'/'); });
}

void FaultyDisk::makeFolder(const QString& path)
{
    begin(path);
    FileSystem::makeFolder(path);
    unsyncedFolders_.insert(path);
}

void FaultyDisk::sync(const QString& path)
{
    begin(path);
    names_.at(path)->synced = readFile(path);
}

void FaultyDisk::syncFolder(const QString& path)
{
    begin(path);
    std::erase_if(unsyncedFolders_, [&](const QString& folder) { return folderOf(folder) == path; });
    // Old entries go first, so that names removed or renamed away since the last sync vanish too.
    // Only direct children are touched.
    std::erase_if(syncedNames_, [&](const auto& name) { return folderOf(name.first) == path; });
    for (const auto& name : names_) {
        if (folderOf(name.first) == path)
            syncedNames_.insert(name);
    }
}

} // namespace tolvenar::test
