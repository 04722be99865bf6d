// A journal is the signature, the entries, and the SHA-256 of both. An entry is its action (1 byte),
// its number (8), the sizes of its path (4) and of its bytes (4), the path in UTF-8, and the bytes.

#include "core/journal_format.h"

#include "core/little_endian.h"

#include <QCryptographicHash>
#include <QDir>

namespace tolvenar {
namespace {

// Takes part in every size check below: these 19 bytes are skipped before the entries are read,
// and a journal that starts otherwise is refused whole.
constexpr BytesView signature = "Tolvenar journal 1\n";
constexpr size_t checksumSize = 32;
// The fixed part of an entry, 1 + 8 + 4 + 4, which is why decoding reads at offsets 0, 1, 9 and
// 13.
constexpr size_t entryHeaderSize = 17;

Bytes checksum(BytesView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toStdString();
}

} // namespace

Bytes encodeJournal(const std::vector<JournalEntry>& entries)
{
    Bytes journal(signature);
    for (const JournalEntry& entry : entries) {
        const Bytes path = entry.path.toStdString();
        journal += char(entry.action);
        appendLittle<qint64>(journal, entry.number);
        appendLittle<quint32>(journal, path.size());
        appendLittle<quint32>(journal, entry.bytes.size());
        journal.append(path).append(entry.bytes);
    }
    return journal + checksum(journal);
}

std::optional<std::vector<JournalEntry>> decodeJournal(BytesView journal)
{
    // The length test comes first because the subtraction below would wrap on a short input. The
    // shortest journal that passes is 19 + 32 = 51 bytes and decodes to an empty list.
    if (journal.size() < signature.size() + checksumSize || !journal.starts_with(signature))
        return std::nullopt;
    BytesView rest = journal.substr(0, journal.size() - checksumSize);
    // Checked before an entry is parsed, so a half-written journal gives nothing rather than its
    // first few entries.
    if (!journal.ends_with(checksum(rest)))
        return std::nullopt;
    rest.remove_prefix(signature.size());

    std::vector<JournalEntry> entries;
    while (!rest.empty()) {
        if (rest.size() < entryHeaderSize)
            return std::nullopt;
        JournalEntry entry{JournalEntry::Action(rest[0]), {}, readLittle<qint64>(rest, 1)};
        // Both sizes are widened to 64 bits, so that the sum of two 32-bit values cannot wrap and
        // slip past the test against what is left.
        const quint64 pathSize = readLittle<quint32>(rest, 9);
        const quint64 bytesSize = readLittle<quint32>(rest, 13);
        rest.remove_prefix(entryHeaderSize);
        if (pathSize + bytesSize > rest.size())
            return std::nullopt;
        entry.path = QString::fromUtf8(rest.data(), qsizetype(pathSize));
        entry.bytes = rest.substr(pathSize, bytesSize);
        rest.remove_prefix(pathSize + bytesSize);

        using enum JournalEntry::Action;
        // The cast above accepts whatever byte stood there, so the action has to be matched
        // against the known letters.
        const bool known = entry.action == Replace || entry.action == Patch || entry.action == Remove ||
                           entry.action == MadeFolder;
        if (!known || entry.number < 0 || !staysInside(entry.path))
            return std::nullopt;
        entries.push_back(std::move(entry));
    }
    return entries;
}

bool staysInside(const QString& relativePath)
{
    // An empty name refuses more than it seems to: "", "a/" and "a//b" all split into a list with
    // an empty part. "a/../b" is refused too, although it would end up inside.
    const QStringList names = QDir::fromNativeSeparators(relativePath).split(u'/');
    return QDir::isRelativePath(relativePath) && !relativePath.contains(QChar::Null) &&
           !names.contains(u"..") && !names.contains(u".") && !names.contains(u"");
}

} // namespace tolvenar
