/*
 * Gives the contest tests a prepared table, a sample contest and short strings for what is on the
 * disk, in the lists and on the buttons. Stored values are read with dbfread and not through the
 * program's own table class, so a mistake made alike in writing and reading would still show.
 */
#pragma once

#include "contest/contest_screen.h"
#include "contest/contest_table.h"
#include "support/readers.h"
#include "support/screen_fixture.h"
#include "support/workbooks.h"
#include "ui/list_view.h"

namespace tolvenar::test {

class ContestTest : public ScreenTest {
protected:
    void SetUp() override { contests().prepare(); }

    contest::ContestTable contests() { return contest::ContestTable(store()); }

    /// Three players and four judges, of whom two and one are entered; the extremes are dropped.
    static contest::Contest speechContest()
    {
        contest::Contest made{{{u"2026年05月08日"_s, u"青年演讲比赛"_s, u"厂部礼堂"_s},
                               3,
                               4,
                               true,
                               100,
                               u"每人限时五分钟。"_s}};
        // The two empty fields are ones a player's stored line leaves out; the judge below fills
        // them with 教授 and 朗诵.
        made.players.append(
            {u"第1号"_s, u"王芳"_s, u"女"_s, u"26"_s, u"本科"_s, {}, {}, u"第一车间"_s, u"0371123"_s});
        made.players.append({u"第2号"_s, u"李强"_s, u"男"_s, u"31"_s, u"技师班"_s, {}, {}, u"质检科"_s});
        made.judges.append({u"第1位"_s, u"赵明"_s, u"男"_s, u"50"_s, u"本科"_s, u"教授"_s, u"朗诵"_s,
                            u"市党校"_s, u"139"_s});
        return made;
    }

    void openWith(const contest::Contest& stored)
    {
        // Saving comes first so that the screen finds the contest when it opens. Row 0 is this
        // contest as long as the test has saved no other.
        contests().save(stored);
        open<contest::ContestScreen>();
        clickRow("contests", 0);
    }

    /// A column of every row as dbfread sees it on the disk, joined by "|".
    QString stored(QStringView column)
    {
        // The first row holds the column names and the data follows. A name that is not among them
        // gives the index -1, which at() does not accept.
        const QList<QStringList> rows = dbfread(store().path(contest::Jingsaixt_zk.tableFile()));
        QStringList values;
        for (const QStringList& row : rows.sliced(1))
            values.append(row.at(rows[0].indexOf(column)));
        return values.join(u'|');
    }

    QString listed(const char* name, int column)
    {
        const auto* list = find<ui::ListView>(name);
        QStringList values;
        for (int row = 0; row < list->rowCount(); ++row)
            values.append(list->text(row, column));
        return values.join(u' ');
    }

    /// Each button as 1 or 0.
    QString enabled(std::initializer_list<const char*> buttons)
    {
        // With three buttons of which the middle one is disabled, the result is "101".
        QString states;
        for (const char* name : buttons)
            states += isEnabled(name) ? u'1' : u'0';
        return states;
    }
};

} // namespace tolvenar::test
