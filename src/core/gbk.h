#pragma once

#include "core/errors.h"
#include "core/text.h"

#include <optional>
#include <vector>

/// Text in code page 936, as every table and text file holds it.
///
/// The second byte of a character can be a Latin letter or the first byte of another character,
/// so whatever cuts, searches or changes case must walk from character to character.
namespace tolvenar::gbk {

/// Whether this Qt was built with the converter.
bool isAvailable();

/// A character that GBK cannot hold. The notice gives its code as well, for the screen's font may
/// draw it as an empty box.
class Unencodable : public Refusal {
public:
    explicit Unencodable(QString character, const QString& where = {});

    /// The same refusal, saying where the character stands: "【姓名】", "Excel表格第3行、C列".
    Unencodable at(const QString& where) const { return Unencodable(character_, where); }

private:
    QString character_;
};

/// Throws Unencodable for the first character GBK cannot hold.
Bytes encode(QStringView text);
bool canEncode(QStringView text);
/// Throws Unencodable, saying `where`, for the first character of `text` that GBK cannot hold. It lets
/// U+FFFD pass, which shows stored bytes that form no character: a cell that still reads so keeps them.
void requireEncodable(QStringView text, const QString& where);

/// A text that a step is about to store, and where the clerk finds it: "【姓名】", "项目3的【名称】".
struct PlacedText {
    QString where;
    QString text;
};
using PlacedTexts = std::vector<PlacedText>;

/// The check that a step makes before it asks anything: the first of the texts that holds a character
/// GBK cannot hold is refused, naming where it stands. The rule that writes the texts lists them, from
/// the very values that it writes, so that no box can be left out.
void requireEncodable(const PlacedTexts& texts);

/// Refuses a text to look for that holds a character GBK cannot hold, which no stored value can match,
/// rather than let the search find nothing in silence. U+FFFD passes, as above.
void requireSearchable(QStringView text, const QString& where);

/// Bytes that form no character come out as U+FFFD.
QString decode(BytesView bytes);
/// Where the first byte lies that begins no character that encode() could have written, or nothing when
/// every reader reads `bytes` alike.
std::optional<size_t> firstInvalidByte(BytesView bytes);

/// The bytes that `text` takes; a character that GBK lacks counts as two.
qsizetype width(QStringView text);

/// The size, 1 or 2, of the first character of a text that is not empty.
inline size_t characterSize(BytesView text)
{
    const auto lead = static_cast<uchar>(text[0]);
    return lead >= 0x81 && lead <= 0xFE && text.size() > 1 && static_cast<uchar>(text[1]) >= 0x40 ? 2 : 1;
}

/// The longest run of whole characters from the start that fits into `limit` bytes.
BytesView cut(BytesView text, size_t limit);

bool contains(BytesView text, BytesView part);

/// Only Latin letters change.
QString upperLatin(QString text);

} // namespace tolvenar::gbk
