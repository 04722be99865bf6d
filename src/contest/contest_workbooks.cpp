/*
 * Lays out two workbooks, the ranking of the players and the basic data of a contest, and makes
 * file names for them. Both sheets are nine columns wide and are filled from the top with a
 * running row number, which also sets how far the rules and row heights reach. setRow() fits a row
 * of texts to that width, and setRoster() uses it for the players and the judges alike.
 */
#include "contest/contest_workbooks.h"

#include "core/dates.h"
#include "core/paths.h"

namespace tolvenar::contest {
namespace {

using namespace sheet;

constexpr int columnCount = 9;

/// Fewer texts than columns make the last but one, which is the unit, wider.
void setRow(Workbook& book, int row, const QStringList& texts)
{
    for (int index = 0, column = 1; index < texts.size(); ++index) {
        // With eight texts, the seventh covers columns 7 to 8 and the eighth goes to column 9.
        // With nine, the eighth covers column 8 alone and nothing is widened.
        const int last = index == texts.size() - 2 ? columnCount - 1 : column;
        book.set({row, column, row, last}, texts[index]);
        column = last + 1;
    }
}

/// Returns the row after the block.
int setRoster(Workbook& book, int row, const Roster& roster)
{
    // The role decides the columns. Headers and values are both taken from role.fields in the same
    // order, so they stay under one another.
    const Role& role = roster.role();
    book.set({row, 1, row, columnCount}, u"竞赛%1基本资料"_s.arg(role.noun));

    QStringList headers;
    for (const Role::Field& field : role.fields)
        headers.append(field.member == &Person::number ? u"%1编号"_s.arg(role.noun) : field.name.toString());
    setRow(book, ++row, headers);

    for (const Person& person : roster.people()) {
        QStringList values;
        for (const Role::Field& field : role.fields)
            values.append(person.*field.member);
        setRow(book, ++row, values);
    }
    // For three people and a start at row 10, the title is on row 10, the headers on 11 and the
    // people on 12 to 14, so 15 is returned.
    return row + 1;
}

} // namespace

Workbook rankingSheet(const ContestKey& key, const std::vector<Placing>& placings)
{
    constexpr int headerRow = 5;
    Workbook book;
    book.title = u"选手竞赛成绩表"_s;
    book.set("D1", book.title);
    book.style("D1", {.face = Face::Hei, .size = 16});
    book.set("A2", u"竞赛名称："_s + key.name);
    book.set("A3", u"竞赛时间："_s + key.date);
    book.set("A4", u"竞赛地点："_s + key.place);

    int row = headerRow;
    setRow(book, row, u"名次 编号 姓名 竞赛得分 选手单位 性别 年龄 学历 联系电话"_s.split(u' '));
    // A score equal to an empty Score leaves its cell blank. The nine values must stay in the
    // order of the nine headers above.
    for (const auto& [place, player, score] : placings) {
        setRow(book, ++row,
               {place, player.number, player.name, score == Score() ? QString() : score.text(), player.unit,
                player.sex, player.age, player.education, player.telephone});
    }
    // `row` is now the last one used. Without placings it is still the header row, and only that
    // is ruled.
    book.style({headerRow, 1, row, columnCount}, ruled());
    book.setColumnWidths(1, columnCount, 10);
    book.setRowHeights(1, row, 0.6);
    book.page.headingRows = headerRow;
    return book;
}

Workbook contestSheet(const Contest& contest, QDate today)
{
    Workbook book;
    book.title = u"竞赛基础资料表"_s;
    book.set("A1:I1", book.title);
    book.style("A1:I1", centredTitle());
    book.set("A2:I2", u"形成日期："_s + dateText(today));
    book.style("A2:I2", {.horizontal = Horizontal::Right, .vertical = Vertical::Centre});

    const BasicData& basics = contest.basics;
    const std::pair<QStringView, QString> facts[] = {
        {u"竞赛名称", basics.key.name},
        {u"竞赛时间", basics.key.date},
        {u"竞赛地点", basics.key.place},
        {u"竞赛选手", u"%1位"_s.arg(basics.bilaixs_shul1)},
        {u"竞赛裁判", u"%1位"_s.arg(basics.bilaicp_shul1)},
        {u"满分分值", u"%1分"_s.arg(basics.fullMark)},
        {u"计算分时是否除掉最高分和最低分", basics.Jfsfbkgdf_sy1 ? u"是"_s : u"否"_s},
    };
    int row = 3;
    for (const auto& [caption, value] : facts) {
        book.set({row, 1, row, 4}, caption.toString());
        book.set({row, 5, row, columnCount}, value);
        ++row;
    }
    // The seven facts fill rows 3 to 9, so the players start on row 10 and the judges directly
    // after them.
    row = setRoster(book, row, contest.players);
    row = setRoster(book, row, contest.judges);
    book.set(row, 1, u"其他资料"_s);
    book.set({row, 2, row, columnCount}, basics.remarks);

    book.style({3, 1, row, columnCount}, ruled());
    // One width for each of the nine columns. The column number is raised before use, so the first
    // width, 8, goes to column 1.
    for (int column = 0; const int width : {8, 10, 6, 6, 10, 10, 10, 16, 12})
        book.setColumnWidth(++column, width);
    book.setRowHeights(1, row, 0.8);
    return book;
}

// The title is put in front while the name is made fit for a file, then moved to the end:
// 竞赛基础资料表春季赛 becomes 春季赛竞赛基础资料表. This relies on safeFileName() leaving the title as it is, because
// exactly its length is cut from the front.
QString fileNameFor(const ContestKey& key, const Workbook& workbook)
{
    // Too long a name is cut at its end. That must not be the title, which tells the two workbooks apart.
    return safeFileName(workbook.title + key.name).sliced(workbook.title.size()) + workbook.title;
}

} // namespace tolvenar::contest
