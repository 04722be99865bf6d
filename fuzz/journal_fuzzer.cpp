/*
 * Feeds raw bytes to the journal decoder, once as they come and once with their SHA-256 digest
 * appended, and holds each decoded entry to two conditions.
 */
#include "core/journal_format.h"
#include "fuzzer.h"

#include <QCryptographicHash>
#include <QDir>

namespace tolvenar::fuzz {
namespace {

void check(BytesView journal)
{
    // A path such as "../x" would clean to "/x" and fail.
    for (const JournalEntry& entry : decodeJournal(journal).value_or(std::vector<JournalEntry>()))
        require(entry.number >= 0 && QDir::cleanPath(u"/program/"_s + entry.path).startsWith(u"/program/"));
}

} // namespace

void tryInput(BytesView input)
{
    check(input);
    // Random bytes would never get past the checksum.
    check(Bytes(input) + QCryptographicHash::hash(input, QCryptographicHash::Sha256).toStdString());
}

} // namespace tolvenar::fuzz
