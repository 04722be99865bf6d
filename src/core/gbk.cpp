#include "core/gbk.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace tolvenar::gbk {
namespace {

constexpr char16_t replacement = 0xFFFD;

bool isPrivateUse(char16_t unit)
{
    return unit >= 0xE000 && unit <= 0xF8FF;
}

/// Both directions as plain look-up tables, filled once from Qt's converter. Opening a converter
/// for every cell would cost more than the conversion, and the inverse table cannot "best fit".
///
/// They hold only what every GBK reader reads alike: ASCII, and the two-byte characters outside the
/// user-defined areas. Some converters also take a lone 0x80 for the Euro sign, the user-defined areas for
/// private-use characters and GB18030's four-byte sequences for the rest of Unicode; strict readers refuse
/// the whole file over any of them.
struct CodeTables {
    std::array<char16_t, 0x10000> toUnicode{};
    std::array<quint16, 0x10000> toCode{};

    CodeTables()
    {
        QList<quint16> codes;
        QByteArray lines;
        for (int lead = 0x81; lead <= 0xFE; ++lead) {
            for (int trail = 0x40; trail <= 0xFE; ++trail) {
                codes.append(quint16(lead << 8 | trail));
                lines.append(char(lead)).append(char(trail)).append('\n');
            }
        }
        const QString decoded = QStringDecoder("GBK").decode(lines);
        const QList<QStringView> characters = QStringView(decoded).split(u'\n');
        if (characters.size() != codes.size() + 1)
            throw Failure(u"Qt has no usable GBK converter"_s);
        for (qsizetype i = 0; i < codes.size(); ++i) {
            if (characters[i].size() != 1 || characters[i][0] == replacement ||
                characters[i][0].unicode() < 0x80 || isPrivateUse(characters[i][0].unicode()))
                continue;
            toUnicode[codes[i]] = characters[i][0].unicode();
            toCode[characters[i][0].unicode()] = codes[i];
        }
    }
};

const CodeTables& codeTables()
{
    static const CodeTables tables;
    return tables;
}

/// Where the first character that GBK lacks begins, or -1.
qsizetype firstUnencodable(QStringView text, char16_t passing = 0)
{
    const CodeTables& tables = codeTables();
    const auto found = std::ranges::find_if(text, [&](QChar c) {
        return c.unicode() >= 0x80 && tables.toCode[c.unicode()] == 0 && c.unicode() != passing;
    });
    return found == text.end() ? -1 : found - text.begin();
}

QString characterAt(QStringView text, qsizetype at)
{
    const bool isPair = text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
    return text.sliced(at, isPair ? 2 : 1).toString();
}

/// `consequence` follows the comma: what the character keeps the clerk from doing.
QString refusalText(const QString& character, const QString& where,
                    QStringView consequence = u"无法保存！\n请换用其他字符。")
{
    const char32_t code =
        character.size() == 2 ? QChar::surrogateToUcs4(character[0], character[1]) : character[0].unicode();
    const QString hex = QString::number(code, 16).toUpper().rightJustified(4, u'0');
    return u"对不起，%1字符【%2】(U+%3)不在本系统使用的GBK字库中，%4"_s.arg(
        where.isEmpty() ? QString() : where + u"中的"_s, character, hex, consequence);
}

} // namespace

Unencodable::Unencodable(QString character, const QString& where)
    : Refusal(refusalText(character, where)), character_(std::move(character))
{
}

bool isAvailable()
{
    return QStringDecoder("GBK").isValid();
}

Bytes encode(QStringView text)
{
    const CodeTables& tables = codeTables();
    Bytes bytes;
    bytes.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        const quint16 code = unit < 0x80 ? unit : tables.toCode[unit];
        if (code == 0 && unit != 0)
            throw Unencodable(characterAt(text, i));
        if (code > 0xFF)
            bytes += char(code >> 8);
        bytes += char(code);
    }
    return bytes;
}

bool canEncode(QStringView text)
{
    return firstUnencodable(text) < 0;
}

void requireEncodable(QStringView text, const QString& where)
{
    if (const qsizetype at = firstUnencodable(text, replacement); at >= 0)
        throw Unencodable(characterAt(text, at), where);
}

void requireEncodable(const PlacedTexts& texts)
{
    for (const auto& [where, text] : texts)
        requireEncodable(text, where);
}

void requireSearchable(QStringView text, const QString& where)
{
    if (const qsizetype at = firstUnencodable(text, replacement); at >= 0)
        throw Refusal(refusalText(characterAt(text, at), where,
                                  u"本系统的资料中不会有这个字符！\n请换用其他字符查找。"),
                      Title::Gentle, Icon::Exclamation);
}

QString decode(BytesView bytes)
{
    if (bytes.empty())
        return {};
    const CodeTables& tables = codeTables();
    QString text(qsizetype(bytes.size()), Qt::Uninitialized);
    QChar* next = text.data();
    while (!bytes.empty()) {
        const size_t size = characterSize(bytes);
        const int code = size == 1 ? uchar(bytes[0]) : uchar(bytes[0]) << 8 | uchar(bytes[1]);
        const char16_t known = tables.toUnicode[code];
        *next++ = code < 0x80 ? char16_t(code) : known != 0 ? known : replacement;
        bytes.remove_prefix(size);
    }
    text.truncate(next - text.data());
    return text;
}

std::optional<size_t> firstInvalidByte(BytesView bytes)
{
    const CodeTables& tables = codeTables();
    const auto* const text = reinterpret_cast<const uchar*>(bytes.data());
    for (size_t at = 0; at < bytes.size();) {
        if (text[at] < 0x80) {
            ++at;
            continue;
        }
        // A lone 0x80 or 0xFF, a lead byte at the end, and the first byte of GB18030's four come out as codes
        // that the table does not hold.
        const bool isPair = at + 1 < bytes.size() && text[at + 1] >= 0x40;
        const int code = isPair ? text[at] << 8 | text[at + 1] : text[at];
        if (tables.toUnicode[code] == 0)
            return at;
        at += isPair ? 2 : 1;
    }
    return std::nullopt;
}

qsizetype width(QStringView text)
{
    qsizetype bytes = 0;
    for (const QChar c : text)
        bytes += c.unicode() < 0x80 || c.isSurrogate() ? 1 : 2;
    return bytes;
}

BytesView cut(BytesView text, size_t limit)
{
    if (text.size() <= limit)
        return text;
    size_t end = 0;
    for (size_t next = 0; next <= limit; next += characterSize(text.substr(next)))
        end = next;
    return text.substr(0, end);
}

bool contains(BytesView text, BytesView part)
{
    size_t boundary = 0;
    for (size_t found = text.find(part); found != BytesView::npos; found = text.find(part, boundary)) {
        while (boundary < found)
            boundary += characterSize(text.substr(boundary));
        if (boundary == found)
            return true;
    }
    return false;
}

QString upperLatin(QString text)
{
    for (QChar& c : text) {
        if (c >= u'a' && c <= u'z')
            c = c.toUpper();
    }
    return text;
}

} // namespace tolvenar::gbk
