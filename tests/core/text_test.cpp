/*
 * Covers the text rules that the tables depend on: which characters GBK can store, where a string
 * may be cut or searched, how long lists are shortened, and how dates are read. Encoding refuses a
 * character it lacks and names it with its code, while decoding turns unreadable bytes into
 * U+FFFD. Typed dates are limited to the years 1900 to 3000, but dates read from files are not.
 * The set of accepted characters is compared with Python's codec.
 */
#include "core/dates.h"
#include "core/errors.h"
#include "core/gbk.h"
#include "core/notice.h"
#include "support/checks.h"
#include "support/folders.h"
#include "support/readers.h"

#include <QTemporaryDir>

namespace tolvenar::test {
namespace {

TEST(Gbk, KeepsRareCharactersAndRefusesThoseItLacks)
{
    // The literal is split because a hex escape takes in all hex digits that follow, and "a" is
    // one.
    EXPECT_EQ(gbk::encode(u"人a堃"), "\xC8\xCB"
                                     "a\x88\xD2");
    EXPECT_EQ(gbk::decode(gbk::encode(u"黄娟喆·（３）")), u"黄娟喆·（３）"_s);
    // The font may draw the character as an empty box, so its code comes with it.
    const std::pair<QString, QString> cases[] = {
        {u"䶮"_s, u"【䶮】(U+4DAE)"_s}, {u"𠮷"_s, u"【𠮷】(U+20BB7)"_s}, {u"😀"_s, u"【😀】(U+1F600)"_s}};
    for (const auto& [character, shown] : cases) {
        const QString text = u"刘"_s + character + u"明"_s;
        EXPECT_THAT(refusalOf([&] { gbk::encode(text); }), HasText(u"对不起，字符"_s + shown));
        EXPECT_THAT(refusalOf([&] { gbk::requireEncodable(text, u"【姓名】"_s); }),
                    HasText(u"对不起，【姓名】中的字符"_s + shown));
        EXPECT_THAT(refusalOf([&] {
                        try {
                            gbk::encode(text);
                        } catch (const gbk::Unencodable& cause) {
                            // The encoder knows the character but not where the text came from, so
                            // a caller that does know adds the place and throws again.
                            throw cause.at(u"第2行"_s);
                        }
                    }),
                    HasText(u"第2行中的字符"_s + shown));
    }
    // U+FFFD stands for stored bytes that a cell keeps while it reads the same.
    EXPECT_NO_THROW(gbk::requireEncodable(u"人a堃\uFFFD"_s, u"【姓名】"_s));
}

TEST(Gbk, StoresOnlyWhatEveryReaderReadsAlike)
{
    // Lenient converters write the Euro sign as a lone 0x80 and the user-defined areas as private-use
    // characters; strict ones refuse the whole table over either.
    for (const auto& [character, shown] :
         {std::pair{u"€"_s, u"【€】(U+20AC)"_s}, {u"\uE000"_s, u"(U+E000)"_s}})
        EXPECT_THAT(refusalOf([&] { gbk::encode(u"张"_s + character); }), HasText(shown));
    // Reading does not throw: the lone byte becomes the replacement character.
    EXPECT_EQ(gbk::decode("\x80"), u"\uFFFD"_s);

    // The index counts bytes, not characters: 北京 takes four, so the bad sequence after it starts
    // at 4. A lead byte with nothing after it is reported at the lead.
    const struct {
        Bytes bytes;
        std::optional<size_t> invalidAt;
    } cases[] = {
        {"", {}},
        {gbk::encode(u"北京a丂@"), {}},
        {"\x80", 0},
        {gbk::encode(u"北京") + "\x81\x30\x89\x38" + gbk::encode(u"市"), 4}, // GB18030's four bytes
        {"ab\xAA\xA1", 2},                                                   // a user-defined character
        {"a\xFF", 1},
        {"a\x81", 1},
        {"a\x81\x7F", 1},
    };
    for (const auto& [bytes, invalidAt] : cases)
        EXPECT_EQ(gbk::firstInvalidByte(bytes), invalidAt) << bytes;

    // Every two-byte character that we read, Python's strict codec reads as the same character, and the other
    // way round.
    Bytes readable;
    // All pairs within the two-byte range are tried, 126 * 191 = 24066 of them.
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            const Bytes character{char(lead), char(trail)};
            if (!gbk::firstInvalidByte(character)) {
                // Two byte pairs for one character would fail here, because encoding could return
                // only one of them.
                ASSERT_EQ(gbk::encode(gbk::decode(character)), character);
                readable += character;
            }
        }
    }
    const QTemporaryDir folder;
    writeFile(folder.filePath(u"ours"_s), readable);
    writeFile(folder.filePath(u"decoded"_s), gbk::decode(readable).toUtf8().toStdString());
    // The script walks the pairs in the same order, so equal bytes mean an equal set of
    // characters. The second value compares what those bytes decode to.
    EXPECT_EQ(runPython(R"(
import sys
ours = open(sys.argv[1], 'rb').read()
theirs = b''
for lead in range(0x81, 0xFF):
    for trail in range(0x40, 0xFF):
        try:
            bytes([lead, trail]).decode('gbk')
            theirs += bytes([lead, trail])
        except UnicodeDecodeError:
            pass
print(ours == theirs, ours.decode('gbk') == open(sys.argv[2], encoding='utf-8').read())
)",
                        {folder.filePath(u"ours"_s), folder.filePath(u"decoded"_s)})
                  .trimmed(),
              u"True True"_s);
}

TEST(Gbk, TheChecksBeforeAStepRefuseJustWhatTheEncoderRefuses)
{
    const auto refuses = [](const auto& step) {
        // The encoder's own exception must be caught here as a Refusal too, or it would escape and
        // end the test.
        try {
            step();
            return false;
        } catch (const Refusal&) {
            return true;
        }
    };
    // The bound stays below 0xFFFF because a 16-bit counter would wrap to zero after it and never
    // finish.
    for (char16_t code = 0x80; code < 0xFFFF; ++code) {
        const QString text(QChar{code});
        // Half of a surrogate pair is no character, and U+FFFD has its own rule, tested above.
        if (QChar::isSurrogate(code) || code == 0xFFFD)
            continue;
        const bool encodes = !refuses([&] { gbk::encode(text); });
        ASSERT_EQ(refuses([&] { gbk::requireEncodable({{u"【姓名】"_s, text}}); }), !encodes) << int(code);
        ASSERT_EQ(refuses([&] { gbk::requireSearchable(text, u"【姓名】"_s); }), !encodes) << int(code);
    }
    // The first text that holds such a character is the one named.
    EXPECT_THAT(
        refusalOf([] {
            // Both 乙 and 丙 hold such a character.
            gbk::requireEncodable({{u"【甲】"_s, u"a"_s}, {u"【乙】"_s, u"𠮷"_s}, {u"【丙】"_s, u"䶮"_s}});
        }),
        HasText(u"对不起，【乙】中的字符【𠮷】(U+20BB7)"_s));
}

TEST(Gbk, CutsAndSearchesBetweenCharacters)
{
    // Five bytes: one for the letter and two for each character.
    const Bytes text = gbk::encode(u"a人事");
    // Four bytes would end inside 事, so three are kept; two would end inside 人, so one is kept.
    EXPECT_EQ(gbk::decode(gbk::cut(text, 4)), u"a人"_s);
    EXPECT_EQ(gbk::decode(gbk::cut(text, 2)), u"a"_s);

    // 丂 is 81 40, and 40 is "@".
    EXPECT_FALSE(gbk::contains(gbk::encode(u"丂"), "@"));
    EXPECT_TRUE(gbk::contains(gbk::encode(u"丂@"), "@"));
    // The two bytes are the second half of 人 and the first half of 事. They occur in the text, but
    // not at the start of a character.
    EXPECT_FALSE(gbk::contains(text, text.substr(2, 2)));
}

TEST(Messages, AListNamesItsFirstLinesAndCountsTheRest)
{
    const auto numbered = [](int count) {
        QStringList lines;
        for (int line = 1; line <= count; ++line)
            lines.append(QString::number(line));
        return lines;
    };
    const QString more = u"……另有%1项，不再一一列出。"_s;
    EXPECT_EQ(listedLines({}), QStringList());
    EXPECT_EQ(listedLines(numbered(mostListed)), numbered(mostListed));
    // One line too many already brings the closing line, so nothing is dropped silently.
    EXPECT_EQ(listedLines(numbered(mostListed + 1)), numbered(mostListed) + QStringList{more.arg(1)});
    EXPECT_EQ(listedLines(numbered(100'000), 8), numbered(8) + QStringList{more.arg(99'992)});
    // Only the first lines at hand, out of many.
    EXPECT_EQ(listedLines(numbered(10), 250, 10), numbered(10) + QStringList{more.arg(240)});
    EXPECT_EQ(listedLines(numbered(3), 3, 10), numbered(3));
}

TEST(Dates, ATypedDateIsReadWholeInItsFourFormsAndItsYears)
{
    using Kind = TypedDate::Kind;
    // The separators must match, digits must be ASCII, and without separators there must be
    // exactly eight of them. The letter O in 1985.1O.15 is not taken for a zero, and text after a
    // date spoils it.
    const std::tuple<QString, Kind, QDate> cases[] = {
        {u"1985.03.15"_s, Kind::Date, {1985, 3, 15}},
        {u"1985-03-15"_s, Kind::Date, {1985, 3, 15}},
        {u"1985/3/15"_s, Kind::Date, {1985, 3, 15}},
        {u" 19850315 "_s, Kind::Date, {1985, 3, 15}},
        {u"1900.01.01"_s, Kind::Date, {1900, 1, 1}},
        {u"3000.12.31"_s, Kind::Date, {3000, 12, 31}},
        {u"  "_s, Kind::Blank, {}},
        {u"1985.1O.15"_s, Kind::NotADate, {}},
        {u"2026.12.28备注"_s, Kind::NotADate, {}},
        {u"1985.03/15"_s, Kind::NotADate, {}},
        {u"1985 03 15"_s, Kind::NotADate, {}},
        {u"1985.02.30"_s, Kind::NotADate, {}},
        {u"１９８５.03.15"_s, Kind::NotADate, {}},
        {u"2011年09月08日"_s, Kind::NotADate, {}},
        {u"198503151"_s, Kind::NotADate, {}},
        {u"0001.01.01"_s, Kind::OutsideYears, {}},
        {u"0099.12.31"_s, Kind::OutsideYears, {}},
        {u"1899.12.31"_s, Kind::OutsideYears, {}},
        {u"30010101"_s, Kind::OutsideYears, {}},
    };
    for (const auto& [text, kind, date] : cases) {
        const TypedDate read = readTypedDate(text);
        EXPECT_EQ(read.kind, kind) << text;
        // A date outside the years is reported by its kind alone; the date itself stays empty, as
        // it does for a blank.
        EXPECT_EQ(read.date, date) << text;
    }
    // The year is padded to four digits.
    EXPECT_EQ(dateText({987, 1, 2}), u"0987.01.02"_s);
}

TEST(Dates, ARefusedDateNamesItsBoxAndWhyAndABlankIsTheEmptyDate)
{
    try {
        requireTypedDate(u"0099.12.31", u"出生年月");
        // Reached only if nothing was thrown, in which case the comparison in the handler would be
        // skipped unnoticed.
        ADD_FAILURE();
    } catch (const Refusal& refusal) {
        EXPECT_EQ(
            refusal.notice().text,
            u"对不起，【出生年月】中的【0099.12.31】不是1900年至3000年之间的日期，请按“2014.10.08”的样子输入！"_s);
    }
    EXPECT_THROW(requireTypedDate(u"1985.1O.15", u"出生年月"), Refusal);
    // A blank box is not an error but gives the null date.
    EXPECT_EQ(requireTypedDate(u" ", u"出生年月"), QDate());
    EXPECT_EQ(requireTypedDate(u"1985/3/15", u"出生年月"), QDate(1985, 3, 15));
}

TEST(Dates, AMonthAndDayMayStandAlone)
{
    // February 29 is accepted because no year is there to contradict it. "122" is refused, as it
    // could mean 1.22 or 12.2.
    const std::pair<QString, std::optional<std::pair<int, int>>> cases[] = {
        {u"12.29"_s, std::pair{12, 29}}, {u"1229"_s, std::pair{12, 29}}, {u"12-29"_s, std::pair{12, 29}},
        {u"12/29"_s, std::pair{12, 29}}, {u"3.5"_s, std::pair{3, 5}},    {u"0229"_s, std::pair{2, 29}},
        {u"02.30"_s, std::nullopt},      {u"13.01"_s, std::nullopt},     {u"12.29日"_s, std::nullopt},
        {u"1.2.3"_s, std::nullopt},      {u"122"_s, std::nullopt},
    };
    for (const auto& [text, monthDay] : cases)
        EXPECT_EQ(readMonthDay(text), monthDay) << text;
}

TEST(Dates, ADateInAFileIsReadWholeInAnyYear)
{
    // Unlike a typed date, 年月日 is accepted here and the year 50 is valid. An impossible day, an
    // order of day, month and year, or trailing text gives a null date.
    const std::pair<QString, QDate> cases[] = {
        {u"2011年09月08日"_s, {2011, 9, 8}},
        {u"2011年9月8日"_s, {2011, 9, 8}},
        {u"1980-5-12"_s, {1980, 5, 12}},
        {u"19800512"_s, {1980, 5, 12}},
        {u"0050.01.01"_s, {50, 1, 1}},
        {u"1980.02.30"_s, {}},
        {u"12/5/1980"_s, {}},
        {u"1980年"_s, {}},
        {u"2026.12.28备注"_s, {}},
        {u"2011年09月08日前"_s, {}},
    };
    for (const auto& [text, date] : cases)
        EXPECT_EQ(readDateText(text), date) << text;
}

} // namespace
} // namespace tolvenar::test
