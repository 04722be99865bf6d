#pragma once

#include "contest/memo_lines.h"

namespace tolvenar::contest {

/// A contest's day. The three numbers need not make a date.
struct Day {
    int year = 0;
    int month = 0;
    int day = 0;

    /// 2026年05月08日: the fixed widths make such texts sort by date.
    QString text() const
    {
        constexpr QChar zero = u'0';
        return u"%1年%2月%3日"_s.arg(year, 4, 10, zero).arg(month, 2, 10, zero).arg(day, 2, 10, zero);
    }
    static Day read(QStringView text)
    {
        return {text.mid(0, 4).toInt(), text.mid(5, 2).toInt(), text.mid(8, 2).toInt()};
    }
};

/// Together, and trimmed, these identify a contest.
struct ContestKey {
    static constexpr int textWidth = 160; ///< of the name and of the place, in bytes

    QString date;
    QString name;
    QString place;

    bool operator==(const ContestKey&) const = default;
};

struct BasicData {
    ContestKey key;
    int bilaixs_shul1 = 0;     ///< the number of players
    int bilaicp_shul1 = 0;     ///< the number of judges
    bool Jfsfbkgdf_sy1 = true; ///< whether a final score leaves out one highest and one lowest score
    int fullMark = 100;
    QString remarks;
};

struct Contest {
    BasicData basics;
    Roster players{playerRole};
    Roster judges{judgeRole};
    ScoreBook scores;
};

} // namespace tolvenar::contest
