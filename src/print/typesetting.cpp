/*
 * Breaks text into lines that fit a width in millimetres. wrap cleans a text, splits it at its
 * newlines and cuts the paragraphs that are too wide. Widths are sums of character advances in
 * ems, measured once in the master font, kept in a table and scaled by the font size. Since
 * textWidth and the line breaker read the same table, they agree on what fits.
 */
#include "print/typesetting.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace tolvenar::print {
namespace {

// The order of `choices` is the order of preference. If none is installed the last one is
// returned, so the list must not be empty.
QString installedFamily(const QStringList& choices)
{
    // Asked for a family that is missing, Qt takes a Latin font and borrows each Chinese character.
    const QStringList installed = QFontDatabase::families();
    const auto found = std::ranges::find_first_of(choices, installed);
    return found == choices.end() ? choices.last() : *found;
}

/// In ems. Shaping a text costs a hundred times more than adding up widths that are known.
double advance(QChar c, Face face)
{
    // The two halves of a surrogate pair count half an em each, so the character they form is one
    // em wide.
    if (c.isSurrogate())
        return 0.5;
    // One entry for each UTF-16 unit and face. -1 means not measured yet, as zero is a possible
    // width.
    static std::vector<float> known[] = {std::vector<float>(0x10000, -1), std::vector<float>(0x10000, -1)};
    float& ems = known[int(face)][c.unicode()];
    if (ems < 0)
        ems = float(QFontMetricsF(masterFont(face)).horizontalAdvance(c) / masterPixelSize);
    return ems;
}

/// With "\n" as the only control character, and no blank lines at the end.
QString printable(QString text)
{
    const auto isControl = [](QChar c) { return c.unicode() < u' ' && c != u'\n'; };
    if (std::ranges::any_of(std::as_const(text), isControl)) {
        // "\r\n" goes first, or it would turn into two line breaks. Tabs become spaces before the
        // control characters are removed.
        text.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n').replace(u'\t', u"    "_s);
        text.removeIf(isControl);
    }
    while (!text.isEmpty() && text.at(text.size() - 1).isSpace())
        text.chop(1);
    return text;
}

/// Where the longest run from `start` that fits into `width` ends. It holds at least one character.
qsizetype endOfFit(QStringView text, qsizetype start, Font font, double width)
{
    // At 12 points an em is 4.233 mm, so 42.33 mm hold ten full-width characters. The small extra
    // keeps rounding from pushing out the tenth.
    double emsLeft = width / (font.size * millimetresPerPoint) + 1e-6;
    qsizetype end = start;
    for (; end < text.size(); ++end) {
        emsLeft -= advance(text[end], font.face);
        // Spaces may hang over the edge, and a low surrogate stays with its other half.
        if (emsLeft < 0 && end > start && text[end] != u' ' && !text[end].isLowSurrogate())
            break;
    }
    return end;
}

// An empty paragraph has no width and becomes one blank line.
void wrapParagraph(const QString& paragraph, Font font, double width, QStringList& lines)
{
    if (textWidth(paragraph, font) <= width) {
        lines.append(paragraph);
        return;
    }
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, paragraph);
    for (qsizetype start = 0; start < paragraph.size();) {
        qsizetype end = endOfFit(paragraph, start, font, width);
        qsizetype allowed = end;
        // Steps back to the nearest place where a line may break. With room for five equal
        // characters, "ab cdef" is first cut after "ab cd", then moved back to give "ab " and
        // "cdef". If no such place is found after `start`, the first cut stands.
        for (breaks.setPosition(allowed); allowed > start && !breaks.isAtBoundary();)
            breaks.setPosition(--allowed);
        if (allowed > start)
            end = allowed;
        lines.append(paragraph.sliced(start, end - start));
        start = end;
    }
}

} // namespace

QFont masterFont(Face face)
{
    static const QString song = installedFamily({u"宋体"_s, u"SimSun"_s, u"AR PL UMing CN"_s});
    static const QString hei = installedFamily({u"黑体"_s, u"SimHei"_s, u"WenQuanYi Micro Hei"_s});

    QFont font(face == Face::Song ? song : hei);
    font.setPixelSize(masterPixelSize);
    // Advances are measured one character at a time and added up, so kerning, shaping or hinting
    // would make the drawn text differ from its computed width.
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferNoShaping | QFont::NoSubpixelAntialias));
    return font;
}

// Two full-width characters at 12 points give 2 * 12 * 25.4 / 72 = 8.47 mm.
double textWidth(QStringView text, Font font)
{
    double ems = 0;
    for (const QChar c : text)
        ems += advance(c, font.face);
    return ems * font.size * millimetresPerPoint;
}

double lineHeight(Font font)
{
    return 1.3 * font.size * millimetresPerPoint;
}

QStringList wrap(const QString& text, Font font, double width)
{
    QStringList lines;
    if (const QString cleaned = printable(text); cleaned.contains(u'\n')) {
        // split keeps empty parts, so blank lines inside the text survive.
        for (const QString& paragraph : cleaned.split(u'\n'))
            wrapParagraph(paragraph, font, width, lines);
    } else if (!cleaned.isEmpty()) {
        wrapParagraph(cleaned, font, width, lines);
    }
    return lines;
}

} // namespace tolvenar::print
