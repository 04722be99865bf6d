/*
 * Exercises the screen that creates, changes, deletes and prints contests with their players and
 * judges. Values are typed into named boxes, expected dialogs are announced to the desk first, and
 * the result is compared with the stored columns, the button states or an image of the whole
 * folder. A contest is found by its key of date, place and name, so many cases turn on what
 * happens when a typed key meets one already stored. People can be stored before the contest's own
 * data is complete.
 */
#include "contest_fixture.h"
#include "support/folders.h"
#include "ui/boxes.h"

namespace tolvenar::test {
namespace {

class ContestSetup : public ContestTest {
protected:
    // One digit for each button in this order, 1 when enabled: "10000" means that only adding is
    // possible.
    QString commands() { return enabled({"add", "modify", "remove", "contestSheet", "start"}); }
    QString pageButtons() { return enabled({"entry", "modifyPerson", "removePerson"}); }
    bool pageIsEnabled(int page) { return find<QTabWidget>("Pageframe1")->isTabEnabled(page); }

    /// Types the key of speechContest(), with two players and three judges.
    void beginAdding()
    {
        click("add");
        type("contestName", u"青年演讲比赛");
        type("place", u"厂部礼堂");
        // The year is not typed, so these steps rely on the 2026 that the screen offers.
        type("month", u"5");
        type("day", u"8");
        type("playerCount", u"2");
        type("judgeCount", u"3");
    }

    void saveEntry(QStringView name)
    {
        type("姓名", name);
        desk.willBeTold(u"资料已保存完毕！");
        click("entry");
    }
};

TEST_F(ContestSetup, AsksForEachMissingValueAndCutsTheKeyToItsColumns)
{
    // The screen has to open even when the table file is missing.
    QFile::remove(store().path(contest::Jingsaixt_zk.tableFile()));
    open<contest::ContestScreen>();
    // The row holds a message instead of a contest, and clicking it must not count as a choice:
    // the other commands stay disabled.
    clickRow("contests", 0);
    EXPECT_EQ(listed("contests", 1) + commands(), u"系统没有任何竞赛资料！10000"_s);

    click("add");
    // One single-byte letter followed by two-byte characters makes 181 bytes. At 160 bytes the cut
    // would split a character, so 1 + 79 * 2 = 159 bytes are kept, which are the first 80
    // characters.
    const QString tooLong = u'x' + QString(90, u'赛');
    const std::tuple<const char*, QStringView, QStringView> boxes[] = {
        {"contestName", u"【竞赛名称】！\n请填写！", tooLong},
        {"place", u"【竞赛地点】！", u"礼堂"},
        {"playerCount", u"【竞赛选手】数！", u"5000000"},
        {"judgeCount", u"【竞赛裁判】数！", u"5000000"},
    };
    // Values are asked for in this order, one refusal at a time. Moving to another page first
    // shows that the refusal brings the clerk back to the box concerned.
    for (const auto& [box, refusal, value] : boxes) {
        EXPECT_FALSE(pageIsEnabled(2));
        showPage(u"其他资料");
        desk.willBeTold(refusal);
        click("add");
        EXPECT_TRUE(find(box)->hasFocus()) << box;
        type(box, value);
    }
    EXPECT_TRUE(pageIsEnabled(2));
    type("month", u"2");
    type("day", u"31");
    click("dropsExtremes");
    desk.willBeTold(u"对不起，没有【2026年02月31日】这一天！\n请修改【竞赛时间】。"_s);
    click("add");
    EXPECT_TRUE(find("day")->hasFocus());
    // Nothing may be stored as long as one value is refused.
    EXPECT_EQ(stored(u"竞赛名称"), QString());
    type("day", u"28");
    desk.willBeTold(u"基本资料已保存完毕！");
    click("add");
    EXPECT_EQ(stored(u"竞赛名称") + stored(u"竞赛时间") + stored(u"高低分"),
              tooLong.first(80) + u"2026年02月28日False"_s);
    // After saving, no contest is chosen yet, so the remaining commands wait for a click on its
    // row.
    EXPECT_EQ(text("add") + commands(), u"添加10000"_s);

    clickRow("contests", 0);
    EXPECT_EQ(text("dropsExtremes") + commands(), u"否11111"_s);
    // Saving accepts five million judges; the limit is enforced when scoring starts.
    desk.willBeTold(u"最多只能有1000位");
    click("start");
}

TEST_F(ContestSetup, TheDayIsTheOneTypedOrRefusedByNameAndACountTypedAgainOpensItsPage)
{
    open<contest::ContestScreen>();
    click("add");
    type("playerCount", u"2");
    EXPECT_FALSE(pageIsEnabled(1)) << "no name yet";
    type("contestName", u"青年演讲比赛");
    type("place", u"厂部礼堂");
    // The text does not change, so the page opens only if the count is looked at again on leaving
    // the box, and not just when it is edited.
    type("playerCount", u"2");
    press(Qt::Key_Tab);
    EXPECT_TRUE(pageIsEnabled(1)) << "the same count, typed again";
    type("judgeCount", u"3");

    // A year on either side of the range, one with a letter O for a zero, and one too long. The
    // message must repeat exactly what was typed.
    for (const QStringView typed : {u"85", u"1899", u"3001", u"2O26", u"20261985"}) {
        type("year", typed);
        // This hides the year box, so the refusal has to bring its page back as well as the focus.
        showPage(u"其他资料");
        desk.willBeTold(u"对不起，【竞赛时间】中的年份【%1】不是1900到3000之间的整数"_s.arg(typed));
        click("add");
        EXPECT_TRUE(find("year")->hasFocus() && find("year")->isVisible()) << typed.toString();
        EXPECT_EQ(stored(u"竞赛时间"), QString());
    }
    find("contestName")->setFocus(Qt::MouseFocusReason);
    screenshot("contest-year-refused");
    type("year", u"1985");
    desk.willBeTold(u"基本资料已保存完毕！");
    click("add");
    // Month and day were left as offered, and the refused years have not disturbed them.
    EXPECT_EQ(stored(u"竞赛时间"), u"1985年03月18日"_s);
}

TEST_F(ContestSetup, ADayStoredBefore1900IsShownAndKeptAsItIsButNotMovedToAnotherDay)
{
    contest::Contest early = speechContest();
    // The year is out of range and the day does not exist, yet such a record may already be stored
    // and must stay usable.
    early.basics.key.date = u"0050年02月30日"_s;
    openWith(early);
    EXPECT_EQ(text("year") + u'.' + text("month") + u'.' + text("day"), u"50.2.30"_s);
    click("modify");
    type("place", u"礼堂");
    desk.willBeTold(u"基本资料已修改并保存完毕！");
    click("modify");
    // The date was not touched, so it is written back unchanged and not checked.
    EXPECT_EQ(stored(u"竞赛时间") + stored(u"竞赛地点"), u"0050年02月30日礼堂"_s);

    clickRow("contests", 0);
    click("modify");
    type("day", u"28");
    // The 28th does exist in that February, but a changed date has to meet the range of years too.
    desk.willBeTold(u"对不起，没有【0050年02月28日】这一天！");
    click("modify");
    EXPECT_EQ(stored(u"竞赛时间"), u"0050年02月30日"_s);
}

TEST_F(ContestSetup, ACharacterTheTableCannotHoldIsNamedBeforeTheUpdateQuestion)
{
    // With the same key already stored, adding would normally lead to the update question.
    contests().save(speechContest());
    open<contest::ContestScreen>();
    beginAdding();
    const FolderImage before = imageOf(root());
    const std::pair<const char*, QStringView> boxes[] = {
        {"contestName", u"【竞赛名称】"}, {"place", u"【竞赛地点】"}, {"remarks", u"【其他资料】"}};
    for (const auto& [box, where] : boxes) {
        const QString kept = text(box);
        if (box == std::string_view("remarks"))
            showPage(u"其他资料");
        type(box, kept + u"𠮷"_s);
        // The desk fails on the update question, which must not come.
        desk.willBeTold(
            u"对不起，%1中的字符【𠮷】(U+20BB7)不在本系统使用的GBK字库中，无法保存！"_s.arg(where));
        click("add");
        // Restoring the text leaves the next round with one bad character, in its own box.
        type(box, kept);
    }
    EXPECT_THAT(differences(before, imageOf(root())), testing::IsEmpty());
}

TEST_F(ContestSetup, PeopleEnteredBeforeTheContestIsSavedAreStoredAtOnce)
{
    open<contest::ContestScreen>();
    beginAdding();
    showPage(u"竞赛选手资料");
    desk.willBeTold(u"没有填写竞赛选手【姓名】！");
    click("entry");
    type("姓名", u"王☆★芳");
    // These two signs separate the fields of a stored person, so a name containing them would
    // split into two fields.
    desk.willBeTold(u"【姓名】中不能有“☆★”");
    click("entry");
    type("姓名", u"王𠮷");
    desk.willBeTold(u"对不起，选手的【姓名】中的字符【𠮷】(U+20BB7)不在本系统使用的GBK字库中");
    click("entry");
    EXPECT_EQ(stored(u"竞赛名称"), QString());
    // The box drops the letter, and 26 is stored.
    type("年龄", u"2x6");
    type("学历", u"技师班");
    saveEntry(u"王芳");
    // Saving a person has created the contest's record, but 满分 is still empty because the basic
    // data was not saved.
    EXPECT_EQ(stored(u"选手明细") + stored(u"满分"), u"第1号☆★王芳☆★☆★26☆★技师班☆★☆★"_s);

    click("entry");
    // 李强 is typed but not saved before the page changes; the entry must survive the visit to the
    // judges.
    type("姓名", u"李强");
    showPage(u"竞赛裁判资料");
    pick("职称", u"教授");
    saveEntry(u"赵明");
    showPage(u"竞赛选手资料");
    pick("学历", u"技师班");
    desk.willBeTold(u"竞赛选手资料已保存完毕！");
    // The second of two players brings both notices, and afterwards no further entry is possible.
    desk.willBeTold(u"比赛选手已经超过设定的2位总数，不需要再【添加】了！");
    click("entry");
    EXPECT_EQ(text("count") + listed("people", 0) + pageButtons(), u"竞赛选手列示【2/2】第1号 第2号000"_s);

    // The record that the people created has the same key, so adding asks. Answering yes completes
    // it and keeps the people entered in this session.
    desk.willAnswerYes(
        u"竞赛时间为：2026年05月08日\n竞赛地点为：厂部礼堂\n竞赛名称为：青年演讲比赛\n本系统的基本资料已经存在！");
    desk.willBeTold(u"基本资料已保存完毕！");
    click("add");
    EXPECT_EQ(stored(u"裁判明细") + stored(u"满分"), u"第1位☆★赵明☆★☆★☆★☆★教授☆★☆★☆★100"_s);
}

TEST_F(ContestSetup, ANewContestOverwritesAnOldOneOnlyAfterTheQuestion)
{
    const contest::Contest old = speechContest();
    openWith(old);
    contest::ScoreBook book;
    book.put(1, {}, contest::Score::whole(90));
    contests().saveScores(old.basics.key, book);
    const FolderImage before = imageOf(root());

    beginAdding();
    // Refused before the question, which it would make pointless.
    showPage(u"其他资料");
    type("remarks", u"𠮷");
    desk.willBeTold(u"对不起，【其他资料】中的字符【𠮷】(U+20BB7)");
    click("add");
    type("remarks", u"");
    desk.willAnswerNo(u"【更新】吗？");
    click("add");
    EXPECT_EQ(text("add"), u"添加"_s);
    showPage(u"竞赛选手资料");
    type("姓名", u"孙丽");
    desk.willAnswerNo(u"本系统的基本资料已经存在！【更新】吗？");
    click("entry");
    // The image covers the whole folder, so neither answer of no may have changed a file.
    EXPECT_EQ(differences(before, imageOf(root())), QStringList());

    desk.willAnswerYes(u"【更新】吗？");
    desk.willBeTold(u"竞赛选手资料已保存完毕！");
    click("entry");
    // The former players are gone: the update starts the list anew with the one just entered.
    EXPECT_EQ(stored(u"选手明细"), u"第1号☆★孙丽☆★☆★☆★☆★☆★"_s);

    beginAdding();
    desk.willAnswerYes(u"【更新】吗？");
    desk.willBeTold(u"基本资料已保存完毕！");
    click("add");
    // Overwriting the contest empties both lists of people but leaves the scores stored under its
    // key.
    EXPECT_EQ(stored(u"选手明细") + stored(u"裁判明细") + stored(u"选手得分"), u"第1号●●90.0000分"_s);
}

TEST_F(ContestSetup, ModifiesAndDeletesPeopleAndOffersTheLowestFreeNumber)
{
    openWith(speechContest());
    screenshot("contest-basics");
    showPage(u"竞赛选手资料");
    EXPECT_EQ(pageButtons(), u"000"_s);
    clickRow("people", 0);
    EXPECT_TRUE(find<ui::ComboBox>("学历")->choices().contains(u"技师班"_s));
    screenshot("contest-players");
    desk.willAnswerYes(u"您确定要删除【第1号】、姓名为【王芳】选手的登记资料吗？");
    desk.willBeTold(u"竞赛选手资料已【删除】完毕！");
    click("removePerson");
    // After the deletion the boxes are empty, no row is chosen, and the entry button offers the
    // next person.
    EXPECT_EQ(text("姓名") + text("选手单位") + pageButtons() + text("entry"), u"100下一位"_s);
    EXPECT_EQ(find<ui::ListView>("people")->chosenRow(), std::nullopt);
    screenshot("contest-players-after-delete");
    click("entry");
    saveEntry(u"孙丽");
    // The freed number 1 is given out again, but the new player stands at the end of the list and
    // not in order of number.
    EXPECT_EQ(listed("people", 0) + listed("people", 1), u"第2号 第1号李强 孙丽"_s);

    showPage(u"竞赛裁判资料");
    clickRow("people", 0);
    click("modifyPerson");
    screenshot("contest-judges");
    type("序号", u"");
    desk.willBeTold(u"没有填写竞赛裁判【编号】！");
    click("modifyPerson");
    // Stored as 第4位, without the leading zero.
    type("序号", u"04");
    type("特长", u"主持");
    desk.willBeTold(u"竞赛裁判资料已【修改】并保存完毕！");
    click("modifyPerson");
    // The final "139010" is the telephone number 139 followed by the button digits 010.
    EXPECT_EQ(stored(u"裁判明细") + pageButtons(),
              u"第4位☆★赵明☆★男☆★50☆★本科☆★教授☆★主持☆★市党校☆★139010"_s);
    showPage(u"其他资料");
    screenshot("contest-remarks");
}

TEST_F(ContestSetup, ModifiesAndDeletesAContestButNeverOntoAnother)
{
    contest::Contest other = speechContest();
    other.basics.key.date = u"2026年04月08日"_s;
    contests().save(other);
    openWith(speechContest());
    // The latest date comes first, although the April contest was saved earlier.
    EXPECT_EQ(listed("contests", 0), u"2026年05月08日 2026年04月08日"_s);

    click("modify");
    // While a contest is being modified, its save button is the only command enabled.
    EXPECT_EQ(text("modify") + commands(), u"保存01000"_s);
    type("month", u"4");
    // Changing the month to April would produce the key of the other contest, and that must be
    // refused without offering to overwrite.
    desk.willBeTold(u"另一项竞赛");
    click("modify");
    type("month", u"3");
    desk.willBeTold(u"基本资料已修改并保存完毕！");
    click("modify");
    EXPECT_EQ(listed("contests", 0) + commands(), u"2026年04月08日 2026年03月08日11111"_s);
    // One 王芳 in each contest: the players have moved along with the changed key.
    EXPECT_EQ(stored(u"选手明细").count(u"王芳"), 2);

    desk.willAnswerYes(u"您确定要删除时间为：2026年03月08日\n                  名称为：青年演讲比赛\n");
    desk.willBeTold(u"已【删除】完毕！");
    click("remove");
    EXPECT_EQ(stored(u"竞赛时间") + commands(), u"2026年04月08日11110"_s);
    // These buttons stay enabled after the deletion, so they have to refuse for themselves when no
    // contest is chosen.
    for (const char* command : {"modify", "remove", "contestSheet"}) {
        desk.willBeTold(u"没有选择竞赛！");
        click(command);
    }
    showPage(u"竞赛选手资料");
    clickRow("people", 0);
    EXPECT_EQ(pageButtons(), u"000"_s);
}

TEST_F(ContestSetup, WritesTheContestSheetUnderASafeName)
{
    contest::Contest stored = speechContest();
    // A slash in the name would lead out of the output folder. The file name gets a full-width
    // one, while the cell in the sheet keeps the name as stored.
    stored.basics.key.name = u"../演讲"_s;
    openWith(stored);
    const Xlsx sheet = written("contestSheet", u"该竞赛基础资料", u"..／演讲竞赛基础资料表"_s);
    QStringList lines;
    for (const QStringList& row : sheet.rows)
        lines.append(row.join(u'|'));
    EXPECT_EQ(lines.join(u'\n'), uR"(竞赛基础资料表||||||||
形成日期：2026.03.18||||||||
竞赛名称||||../演讲||||
竞赛时间||||2026年05月08日||||
竞赛地点||||厂部礼堂||||
竞赛选手||||3位||||
竞赛裁判||||4位||||
满分分值||||100分||||
计算分时是否除掉最高分和最低分||||是||||
竞赛选手基本资料||||||||
选手编号|姓名|性别|年龄|学历|选手单位|||联系电话
第1号|王芳|女|26|本科|第一车间|||0371123
第2号|李强|男|31|技师班|质检科|||
竞赛裁判基本资料||||||||
裁判编号|姓名|性别|年龄|学历|职称|特长|裁判单位|联系电话
第1位|赵明|男|50|本科|教授|朗诵|市党校|139
其他资料|每人限时五分钟。|||||||)"_s);
    // Rows 1, 2, 10, 14 and 17 have one merge each, rows 3 to 9 two each and rows 11 to 13 one
    // each: 5 + 14 + 3 = 22.
    EXPECT_EQ(sheet.merges.size(), 22);
    EXPECT_THAT(sheet.merges, testing::IsSupersetOf({u"A2:I2"_s, u"A9:D9"_s, u"E9:I9"_s, u"F11:H11"_s,
                                                     u"F13:H13"_s, u"A14:I14"_s, u"B17:I17"_s}));
    EXPECT_EQ(sheet.style("I12"), u"宋体 10 center distributed tttt @"_s);
    EXPECT_EQ(sheet.widths, (QList<double>{8, 10, 6, 6, 10, 10, 10, 16, 12}));
    EXPECT_EQ(sheet.heights, QList<double>(17, 0.8));
}

} // namespace
} // namespace tolvenar::test
