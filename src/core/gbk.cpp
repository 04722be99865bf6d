#include "core/gbk.h"

#include "core/errors.h"

#include <QStringDecoder>

#include <array>

namespace tolvenar::gbk {
namespace {

constexpr char16_t replacement = 0xFFFD;

/// Both directions as plain look-up tables, filled once from Qt's converter. Opening a converter
/// for every cell would cost more than the conversion, and the inverse table cannot "best fit".
struct CodeTables {
    std::array<char16_t, 0x10000> toUnicode{};
    std::array<quint16, 0x10000> toCode{};

    CodeTables()
    {
        QList<quint16> codes{0x80};
        QByteArray lines = "\x80\n";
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
                characters[i][0].unicode() < 0x80)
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

} // namespace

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
        if (code == 0 && unit != 0) {
            throw Refusal(u"对不起，字符【%1】不在本系统使用的GBK字库中，无法保存！\n请换用其他字符。"_s.arg(
                text.mid(i, text[i].isHighSurrogate() ? 2 : 1)));
        }
        if (code > 0xFF)
            bytes += char(code >> 8);
        bytes += char(code);
    }
    return bytes;
}

bool canEncode(QStringView text)
{
    const CodeTables& tables = codeTables();
    return std::all_of(text.begin(), text.end(),
                       [&](QChar c) { return c.unicode() < 0x80 || tables.toCode[c.unicode()] != 0; });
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
