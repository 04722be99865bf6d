/*
 * Converts the stored text of a contest's people and scores into typed values and back. linesOf
 * splits a memo into encoded lines and cut divides a line into fields; joined and memoOf go the
 * opposite way. Roster and ScoreBook hold the encoded lines as their state and parse them afresh
 * at each query, so no parsed copy has to be kept in step. A change rewrites, adds or drops the
 * lines of the person or player concerned, and the new text is then read from memo(), finalsMemo()
 * or judgesMemo().
 */
#include "contest/memo_lines.h"

#include "core/errors.h"
#include "core/gbk.h"

#include <QSet>

#include <algorithm>

namespace tolvenar::contest {
namespace {

constexpr QStringView personSeparator = u"☆★";
constexpr QStringView finalSeparator = u"●●";
constexpr QStringView judgeSeparator = u"▲■";
constexpr QChar points = u'分';

std::vector<Bytes> linesOf(BytesView memo)
{
    std::vector<Bytes> lines;
    while (!memo.empty()) {
        BytesView line = memo.substr(0, memo.find('\n'));
        // The last line may lack a line feed, and size + 1 would then pass the end: for a final
        // "ab" the smaller value, 2, is removed.
        memo.remove_prefix(std::min(line.size() + 1, memo.size()));
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (!trimmed(line).empty())
            lines.emplace_back(trimmed(line));
    }
    return lines;
}

Bytes memoOf(const std::vector<Bytes>& lines)
{
    Bytes memo;
    for (const Bytes& line : lines)
        memo.append(memo.empty() ? "" : "\n").append(line);
    return memo;
}

/// Always `count` fields; the last takes the rest of the line.
QStringList cut(BytesView line, QStringView separator, qsizetype count)
{
    // Decoded first: a separator's bytes can also turn up across two other characters.
    const QString text = gbk::decode(line);
    QStringView rest = text;
    QStringList fields;
    // Stops after count - 1 cuts, so later separators stay in the last field: with count 2,
    // a●●b●●c gives a and b●●c.
    for (qsizetype end = 0; fields.size() < count - 1 && (end = rest.indexOf(separator)) >= 0;) {
        fields.append(trimmed(rest.first(end)));
        rest = rest.sliced(end + separator.size());
    }
    fields.append(trimmed(rest));
    // Pads a short line, so that callers may index up to count - 1 unchecked: 第3号☆★姓名, cut for a
    // player, gives two fields and five empty ones.
    fields.resize(count);
    return fields;
}

Bytes joined(const QStringList& fields, QStringView separator)
{
    return gbk::encode(fields.join(separator));
}

// Empty unless the field ends in 分 and a number stands before it: 95.5000分 gives a score, a bare
// 95.5000 does not.
std::optional<Score> scoreIn(const QString& field)
{
    return field.endsWith(points) ? Score::parse(trimmed(field.chopped(1))) : std::nullopt;
}

} // namespace

// linesOf would read a value with a line break as two entries, so lineOf passes each field through
// here before it is stored.
void checkSingleLine(QStringView caption, const QString& value)
{
    if (value.contains(u'\n') || value.contains(u'\r'))
        throw Refusal(u"对不起，【%1】中不能有换行！\n请修改！"_s.arg(caption));
}

// Keeps a pointer to the role, which must outlive the roster.
Roster::Roster(const Role& role, BytesView memo) : role_(&role), lines_(linesOf(memo)) {}

Bytes Roster::memo() const
{
    return memoOf(lines_);
}

// One person per line and in line order, even for a malformed line, so an index into the result is
// also an index into lines_.
std::vector<Person> Roster::people() const
{
    std::vector<Person> people;
    people.reserve(lines_.size());
    for (const Bytes& line : lines_)
        people.push_back(read(line));
    return people;
}

// With 1, 2 and 4 taken, the result is 3. A text that is no number text counts as 0 and blocks
// nothing, as the search starts at 1.
int Roster::lowestFreeNumber() const
{
    QSet<int> taken;
    for (const Person& person : people())
        taken.insert(role_->digitsOf(person.number).toInt());
    int number = 1;
    while (taken.contains(number))
        ++number;
    return number;
}

void Roster::append(const Person& person)
{
    lines_.push_back(lineOf(person));
}

// lineOf runs before any line is touched, so a refused field leaves the roster as it was. Matching
// lines are rewritten in place and keep their position; without a match nothing changes.
void Roster::replace(const Person& old, const Person& person)
{
    std::ranges::replace_if(
        lines_, [&](const Bytes& line) { return isLineOf(line, old); }, lineOf(person));
}

void Roster::remove(const Person& person)
{
    std::erase_if(lines_, [&](const Bytes& line) { return isLineOf(line, person); });
}

// Members for which the role has no field, such as a player's title, stay empty.
Person Roster::read(BytesView line) const
{
    QStringList values = cut(line, personSeparator, std::ssize(role_->fields));
    Person person;
    for (const Role::Field& field : role_->fields)
        person.*field.member = values.takeFirst();
    return person;
}

Bytes Roster::lineOf(const Person& person) const
{
    QStringList values;
    for (const Role::Field& field : role_->fields) {
        const QString value = trimmed(person.*field.member);
        checkSingleLine(field.name, value);
        gbk::requireEncodable(value, u"%1的【%2】"_s.arg(role_->noun, field.name));
        // All three separators are refused, although read splits at personSeparator alone.
        for (const QStringView separator : {personSeparator, finalSeparator, judgeSeparator}) {
            if (value.contains(separator))
                throw Refusal(u"对不起，【%1】中不能有“%2”！\n请修改！"_s.arg(field.name, separator));
        }
        values.append(value);
    }
    return joined(values, personSeparator);
}

// Number and name together identify an entry; the other fields may differ. Stored fields come back
// trimmed, so person must hold them in that form to match.
bool Roster::isLineOf(BytesView line, const Person& person) const
{
    const Person listed = read(line);
    return listed.number == person.number && listed.name == person.name;
}

ScoreBook::ScoreBook(BytesView finalsMemo, BytesView judgesMemo)
    : finalLines_(linesOf(finalsMemo)), judgeLines_(linesOf(judgesMemo))
{
}

Bytes ScoreBook::finalsMemo() const
{
    return memoOf(finalLines_);
}

Bytes ScoreBook::judgesMemo() const
{
    return memoOf(judgeLines_);
}

// A line whose score cannot be read is left out here but stays in finalLines_, so the result can
// be shorter than the memo.
std::vector<FinalScore> ScoreBook::finals() const
{
    std::vector<FinalScore> finals;
    for (const Bytes& line : finalLines_) {
        const QStringList fields = cut(line, finalSeparator, 2);
        if (const std::optional<Score> score = scoreIn(fields[1]))
            finals.push_back({fields[0], *score});
    }
    return finals;
}

// The number is compared as text, 3 being looked up as 第3号, and the first readable line of that
// player counts.
std::optional<Score> ScoreBook::finalOf(int player) const
{
    const std::vector<FinalScore> all = finals();
    const auto found = std::ranges::find(all, playerRole.numberText(player), &FinalScore::player);
    return found == all.end() ? std::nullopt : std::optional(found->score);
}

std::vector<std::pair<QString, Score>> ScoreBook::judgeScoresOf(int player) const
{
    const QString number = playerRole.numberText(player);
    std::vector<std::pair<QString, Score>> scores;
    for (const Bytes& line : judgeLines_) {
        const QStringList fields = cut(line, judgeSeparator, 3);
        if (const std::optional<Score> score = fields[0] == number ? scoreIn(fields[2]) : std::nullopt)
            scores.emplace_back(fields[1], *score);
    }
    return scores;
}

// Replaces what is stored for one player. byJudge is in judge order: its first score is filed
// under 第1位裁判.
void ScoreBook::put(int player, const std::vector<Score>& byJudge, Score finalScore)
{
    const QString number = playerRole.numberText(player);
    // Looks at the number alone, so a line with an unreadable score is found and replaced as well.
    const auto isOfPlayer = [&](QStringView separator) {
        return [&, separator](const Bytes& line) { return cut(line, separator, 2)[0] == number; };
    };

    const Bytes finalLine = joined({number, finalScore.text() + points}, finalSeparator);
    if (std::ranges::any_of(finalLines_, isOfPlayer(finalSeparator)))
        std::ranges::replace_if(finalLines_, isOfPlayer(finalSeparator), finalLine);
    else
        finalLines_.push_back(finalLine);

    // The old lines go first; otherwise a jury smaller than before would leave scores of its
    // former judges behind.
    std::erase_if(judgeLines_, isOfPlayer(judgeSeparator));
    for (int judge = 0; const Score score : byJudge)
        judgeLines_.push_back(joined({number, judgeLabel(++judge), score.text() + points}, judgeSeparator));
}

} // namespace tolvenar::contest
