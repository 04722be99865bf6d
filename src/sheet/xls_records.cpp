/*
 * Hands out the fields of a record stream while hiding where one record stops and its continuation
 * starts. Two views do the work: the unread part of the current record, and the rest of the
 * stream, which begins at the next header.
 */
#include "sheet/xls_records.h"

#include "core/errors.h"

namespace tolvenar::sheet::xls {
namespace {

constexpr size_t headerSize = 4;
enum TextFlag { Wide = 1, HasPhonetics = 4, HasRuns = 8 };

} // namespace

void Records::seek(size_t offset)
{
    require(offset <= stream_.size());
    body_ = {};
    rest_ = stream_.substr(offset);
}

RecordType Records::next()
{
    require(rest_.size() >= headerSize);
    const auto type = RecordType(readLittle<quint16>(rest_));
    const size_t size = readLittle<quint16>(rest_, 2);
    require(rest_.size() - headerSize >= size);
    body_ = rest_.substr(headerSize, size);
    rest_.remove_prefix(headerSize + size);
    return type;
}

Bytes Records::bytes(size_t count)
{
    Bytes taken;
    // An empty continuation just takes another turn, and a count beyond the last one throws.
    while (taken.size() < count) {
        if (body_.empty())
            goOn();
        const BytesView piece = body_.substr(0, count - taken.size());
        taken += piece;
        body_.remove_prefix(piece.size());
    }
    return taken;
}

QString Records::unicodeText(size_t length)
{
    if (length == 0 && exhausted())
        return {};
    auto flags = read<quint8>();
    // The trailer is measured now, because continuations overwrite the flags: three runs make 3 *
    // 4 = 12 bytes.
    size_t trailer = flags & HasRuns ? read<quint16>() * size_t(4) : 0;
    trailer += flags & HasPhonetics ? read<quint32>() : 0;

    QString text(qsizetype(length), Qt::Uninitialized);
    for (QChar& character : text) {
        // Each continuation says anew whether its characters take one byte or two.
        while (body_.empty()) {
            goOn();
            flags = read<quint8>();
        }
        const size_t size = flags & Wide ? 2 : 1;
        // A two-byte character does not straddle records, so a lone byte left over is damage.
        require(body_.size() >= size);
        character = flags & Wide ? char16_t(readLittle<quint16>(body_)) : char16_t(uchar(body_[0]));
        body_.remove_prefix(size);
    }
    // Unlike the characters, these bytes go on in a continuation without a new flags byte.
    bytes(trailer);
    return text;
}

void Records::require(bool sound) const
{
    if (!sound)
        throw DamagedFile(path_, u"工作簿已损坏"_s);
}

bool Records::continues() const
{
    return rest_.size() >= headerSize && RecordType(readLittle<quint16>(rest_)) == RecordType::Continue;
}

void Records::goOn()
{
    require(continues());
    next();
}

} // namespace tolvenar::sheet::xls
