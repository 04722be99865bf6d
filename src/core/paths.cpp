/*
 * Lists folders, finds files whose names may differ in case from what was asked, and turns data
 * into file names. Listings go through one helper that hides files still being staged, and
 * PathResolver builds its case-blind index from the same helper. Two checks refuse folders whose
 * listing would silently leave something out.
 */
#include "core/paths.h"

#include "core/errors.h"
#include "core/gbk.h"

#include <QDir>
#include <QDirIterator>

#include <filesystem>

namespace tolvenar {
namespace {

// Hidden entries are included and the names are sorted, so callers get the same order whatever the
// file system returns.
QStringList entriesIn(const QString& folder, QDir::Filters kind)
{
    QStringList names;
    for (QDirIterator entries(folder, kind | QDir::Hidden | QDir::NoDotAndDotDot); entries.hasNext();) {
        entries.next();
        if (const QString name = entries.fileName(); !name.endsWith(stagedSuffix))
            names.append(name);
    }
    names.sort();
    return names;
}

} // namespace

QStringList filesIn(const QString& folder)
{
    return entriesIn(folder, QDir::Files);
}

QStringList foldersIn(const QString& folder)
{
    return entriesIn(folder, QDir::Dirs);
}

void requireReadableFolder(const QString& folder)
{
    // On Unix, looking up "/." needs the right to enter the folder and isReadable() the right to
    // list it, so one test covers both. A missing folder passes.
    if (QFileInfo(folder).isDir() && !QFileInfo(folder + u"/."_s).isReadable())
        throw DamagedFile(folder, u"没有读取该文件夹的权限"_s);
}

void requireNamesOfFiles([[maybe_unused]] const QString& folder)
{
#ifndef Q_OS_WIN
    // Windows keeps every name in one encoding; elsewhere a name is bytes, which Qt reads as UTF-8.
    std::error_code error;
    for (std::filesystem::directory_iterator entries(QFile::encodeName(folder).toStdString(), error), end;
         !error && entries != end; entries.increment(error)) {
        const std::string spelt = entries->path().filename().native();
        const QByteArray bytes(spelt.data(), qsizetype(spelt.size()));
        // A name is fine when decoding and encoding it gives back the same bytes. Folders are
        // passed over, since the check concerns files.
        if (QFile::encodeName(QFile::decodeName(bytes)) == bytes || entries->is_directory(error))
            continue;
        // Archives made on Chinese Windows spell their names in GBK.
        const bool isGbk = !gbk::firstInvalidByte(BytesView(spelt));
        const QString shown = isGbk ? gbk::decode(BytesView(spelt)) : QString::fromUtf8(bytes);
        throw DamagedFile(QDir(folder).filePath(shown),
                          u"它的文件名%1不是本系统所用的编码（可能是从别的系统的压缩包中解压出来的），"
                          "无法照原名读取和复制；请把它改名或移出该文件夹，再重试"_s.arg(
                              isGbk ? u"（按GBK编码显示）"_s : QString()));
    }
#endif
}

QString PathResolver::resolve(const QString& root, const QString& relative)
{
    QString path = root;
    // Empty parts are dropped, so a leading or doubled slash in `relative` adds nothing and the
    // result stays built on `root`.
    for (const QString& name : QString(relative).replace(u'\\', u'/').split(u'/', Qt::SkipEmptyParts)) {
        const QString folder = path.endsWith(u'/') ? path : path + u'/';
        path = folder + name;
        // An exact match wins and costs no listing.
        if (QFileInfo::exists(path))
            continue;
        if (!listings_.contains(folder)) {
            // Keyed by the upper-case name. Where two entries differ by case alone, the later in
            // sorted order replaces the earlier: with "A.dbf" and "a.dbf" on disk, "A.DBF" finds
            // "a.dbf".
            QHash<QString, QString>& listing = listings_[folder];
            // Pipes, devices and dangling links count too, so that whatever stands at a name is named as it
            // stands.
            for (const QString& entry : entriesIn(folder, QDir::Files | QDir::Dirs | QDir::System))
                listing.insert(entry.toUpper(), entry);
        }
        // A name that is not found is kept as it was asked for, so the path of a file yet to be
        // created resolves too.
        path = folder + listings_[folder].value(name.toUpper(), name);
    }
    return path;
}

QString safeFileName(QStringView name)
{
    // File systems allow 255 bytes; the rest is room for the extension.
    constexpr qsizetype maximumUtf8Size = 230;
    constexpr QStringView reserved = u"\\/:*?\"<>|";
    // The distance from an ASCII character to its full-width form: ":" is U+003A and becomes
    // U+FF1A.
    constexpr char16_t toFullWidth = 0xFEE0;

    QString safe;
    safe.reserve(name.size());
    qsizetype utf8Size = 0;
    for (QChar c : name) {
        if (c.category() == QChar::Other_Control)
            continue;
        if (reserved.contains(c))
            c = char16_t(c.unicode() + toFullWidth);
        // Counts UTF-8 bytes from UTF-16 units. A surrogate pair is charged in full at its first
        // half, so the cut cannot fall between the halves. Two-byte characters count as 3, which
        // errs on the short side: 76 Chinese characters make 228 and fit, a 77th does not.
        utf8Size += c.isLowSurrogate() ? 0 : c.isHighSurrogate() ? 4 : c.unicode() < 0x80 ? 1 : 3;
        if (utf8Size > maximumUtf8Size)
            break;
        safe += c;
    }
    // These two would name the folder itself and its parent, so their dots become full-width.
    if (safe == u"." || safe == u"..")
        safe.replace(u'.', u'．');
    return safe.isEmpty() ? u"_"_s : safe;
}

} // namespace tolvenar
