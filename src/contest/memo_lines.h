#pragma once

#include "contest/person.h"
#include "contest/score.h"

/// The four line formats in which a contest's row holds its people and its scores:
///
///     第3号☆★姓名☆★性别☆★年龄☆★学历☆★选手单位☆★联系电话
///     第2位☆★姓名☆★性别☆★年龄☆★学历☆★职称☆★特长☆★裁判单位☆★联系电话
///     第3号●●92.3333分
///     第3号▲■第2位裁判▲■95.5000分
///
/// Lines are joined by a bare line feed. They stay bytes until they are read, so that a line which is not
/// understood survives every change to the others.
namespace tolvenar::contest {

/// The players or the judges of a contest, in the order of their entry.
class Roster {
public:
    explicit Roster(const Role& role, BytesView memo = {});

    const Role& role() const { return *role_; }
    Bytes memo() const;

    int size() const { return int(lines_.size()); }
    /// A short line leaves the last fields empty.
    std::vector<Person> people() const;
    int lowestFreeNumber() const;

    /// These two refuse a field that would break its line.
    void append(const Person& person);
    /// Changes everyone who has the number and the name of `old`.
    void replace(const Person& old, const Person& person);
    void remove(const Person& person);

private:
    Person read(BytesView line) const;
    Bytes lineOf(const Person& person) const;
    bool isLineOf(BytesView line, const Person& person) const;

    const Role* role_;
    std::vector<Bytes> lines_;
};

struct FinalScore {
    QString player; ///< a number text
    Score score;
};

/// The scores of a contest. Players are numbered from 1.
class ScoreBook {
public:
    ScoreBook() = default;
    ScoreBook(BytesView finalsMemo, BytesView judgesMemo);

    Bytes finalsMemo() const;
    Bytes judgesMemo() const;

    /// In the order in which the players were first scored.
    std::vector<FinalScore> finals() const;
    std::optional<Score> finalOf(int player) const;
    /// By judge label, as stored.
    std::vector<std::pair<QString, Score>> judgeScoresOf(int player) const;

    /// A new final score takes the place of the old one; the judges' scores go to the end.
    void put(int player, const std::vector<Score>& byJudge, Score finalScore);

private:
    std::vector<Bytes> finalLines_;
    std::vector<Bytes> judgeLines_;
};

/// Refuses a line break in a single-line value.
void checkSingleLine(QStringView caption, const QString& value);

} // namespace tolvenar::contest
