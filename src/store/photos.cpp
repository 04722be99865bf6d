/*
 * Scans the photo folder, maps base names in upper case to pictures, and answers lookups from that
 * map. zhpshouji() has to run before find() and again after the folder changes, since find() knows
 * the last scan; filesOf() lists the folder itself. The scan also hands the store a table of the
 * picture paths.
 */
#include "store/photos.h"

#include "core/gbk.h"
#include "core/paths.h"
#include "store/store.h"

#include <QDir>
#include <QSet>

namespace tolvenar::store {
namespace {

QString upperBaseName(const QString& file)
{
    // Without a dot the name stays whole, because left(-1) returns the entire string.
    return file.left(file.lastIndexOf(u'.')).toUpper();
}

dbf::Table indexTable(const QString& folder, const QStringList& pictures)
{
    dbf::Table index = Photos::emptyIndexTable();
    for (const QString& picture : pictures) {
        const QString name = u'\\' + gbk::upperLatin(picture);
        // A program folder whose path the column cannot hold must not cost the index its file names.
        for (const QString& path : {QDir::toNativeSeparators(folder) + name, photoFolder + name}) {
            // The absolute path is tried first, then the one relative to the program folder. A
            // picture for which neither fits gets no row, though find() still knows it.
            if (gbk::canEncode(path) && gbk::width(path) <= dbf::maximumTextWidth) {
                index.setText(index.appendRow(), 0, path);
                break;
            }
        }
    }
    return index;
}

} // namespace

void Photos::zhpshouji()
{
    const QString folder = store_.path(photoFolder);
    store_.files().makeOwnFolder(folder);
    QStringList listing = filesIn(folder);
    // The index depends on names alone, so an unchanged listing needs no new map or table.
    if (folder == folder_ && listing == listing_)
        return;
    folder_ = folder;
    listing_ = std::move(listing);

    QStringList pictures;
    for (const QStringView extension : extensions) {
        for (const QString& file : std::as_const(listing_)) {
            if (file.endsWith(extension, Qt::CaseInsensitive))
                pictures.append(file);
        }
    }
    fileByKey_.clear();
    // Inserting in reverse lets the earlier extension overwrite the later: of X.BMP and X.JPG, the
    // JPG goes in last and stays.
    for (auto picture = pictures.crbegin(); picture != pictures.crend(); ++picture)
        fileByKey_.insert(upperBaseName(*picture), *picture);
    // The function holds copies, so the table it builds matches this scan even if the members
    // change before it runs.
    store_.mirror(tables::zhaopian, [folder, pictures] { return indexTable(folder, pictures); });
}

QString Photos::find(const EmployeeKey& key) const
{
    const QString file = fileByKey_.value(key.photoKey().toUpper());
    return file.isEmpty() ? file : folder_ + u'/' + file;
}

QString Photos::placeholder() const
{
    return store_.path(media::photoPlaceholder);
}

QStringList Photos::filesOf(const std::vector<EmployeeKey>& keys) const
{
    // A file that came from elsewhere can bear the key as typed, with characters that our own name
    // for it replaces.
    QSet<QString> baseNames;
    for (const EmployeeKey& key : keys) {
        baseNames.insert(key.photoKey().toUpper());
        baseNames.insert((key.name() + u'_' + key.number()).toUpper());
    }

    QStringList files;
    for (const QString& file : filesIn(store_.path(photoFolder))) {
        if (baseNames.contains(upperBaseName(file)))
            files.append(photoFolder + u'/' + file);
    }
    return files;
}

dbf::Table Photos::emptyIndexTable()
{
    return dbf::Table({dbf::Column::text(u"文件名", dbf::maximumTextWidth)});
}

} // namespace tolvenar::store
