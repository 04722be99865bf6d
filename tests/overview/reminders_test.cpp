/*
 * Drives the main window through start, login, screens and data changes, and checks when the
 * birthday panel and the report panel appear, refresh and go. The store, settings and clock are
 * prepared before launch, or changed later and followed by comeBackFromAScreen, which brings the
 * window forward again and lets the panels take up the change. Further tests cover the birthday
 * card, the printouts, the workbook and the layout of the panels.
 */
#include "app/media.h"
#include "items/item_changes.h"
#include "items/tidy.h"
#include "overview/birthday_lists.h"
#include "support/main_window_fixture.h"
#include "support/readers.h"
#include "support/shown_values.h"
#include "ui/list_view.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace tolvenar::test {
namespace {

/// Today is Wednesday, 18 March. Of the sample's employees only 陈洋超 is born in March, on the 19th.
class Reminders : public MainWindowTest {
protected:
    // With these three the staff counts 15. Employee 013 has all the details a card or list can
    // show, 014 has only a birth date for the same day, and 015 was born on a day of March already
    // past.
    void SetUp() override
    {
        useSample();
        addEmployee(u"013", u"周晓",
                    {{u"性别", u"女"},
                     {u"民族", u"回族"},
                     {u"出生年月", u"1990.03.18"},
                     {u"工作单位", u"财务科"},
                     {u"手机号码", u"13912345678"}});
        addEmployee(u"014", u"吴老", {{u"出生年月", u"1965.03.18"}});
        addEmployee(u"015", u"郑月初", {{u"出生年月", u"1985.03.01"}});
    }

    // Opening and closing a screen is what the tests use as the next activation of the panels.
    void comeBackFromAScreen()
    {
        choose("lianxiwm");
        closeScreen();
    }

    // Joins the names, in column 1, from top to bottom, so a comparison checks order as well as
    // content.
    QString names(const char* list)
    {
        const auto* view = find<ui::ListView>(list);
        QStringList all;
        for (int row = 0; row < view->rowCount(); ++row)
            all.append(view->text(row, 1));
        return all.join(u' ');
    }

    // The key is name and number joined by an underscore, as in the calls below. A failed
    // ASSERT_TRUE leaves only this helper, not the calling test.
    void givePhoto(const QString& key)
    {
        QImage photo(300, 400, QImage::Format_RGB32);
        photo.fill(0x7FA7D9);
        store().photos().zhpshouji();
        ASSERT_TRUE(photo.save(store().path(store::photoFolder) + u'/' + key + u".jpg"_s));
    }

    bool bothShown() { return isVisible("Cont_shrts") && isVisible("Cont_gsts1"); }
    // Not the opposite of bothShown: with a single panel on show both are false.
    bool noneShown() { return !isVisible("Cont_shrts") && !isVisible("Cont_gsts1"); }
};

TEST_F(Reminders, NothingShowsBeforeTheLogin)
{
    setClearPassword(u"secret");
    launch();
    // A change to the items reaches the program while it still waits for the password; even that
    // must not fill or show a panel.
    items::deleteItem(store(), u"学历"_s);
    EXPECT_TRUE(noneShown());
    EXPECT_EQ(text("report"), QString());
    EXPECT_EQ(names("month/list"), QString());

    logIn(u"secret");
    EXPECT_TRUE(bothShown());
    EXPECT_THAT(text("report"), HasText(u"目前员工总数为15位。"_s));
}

TEST_F(Reminders, AClosedPanelStaysAwayAfterANoticeAndReturnsAtTheNextActivation)
{
    launch();
    click("Cont_shrts/close");
    click("Cont_gsts1/close");

    // The dialog takes the activation from the window and gives it back. That alone must not bring
    // closed panels back, unlike the return from a screen further down.
    QDialog notice(window);
    notice.open();
    notice.activateWindow();
    // Without a real change of the active window the check below would pass without testing
    // anything.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&notice));
    notice.accept();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_TRUE(noneShown());

    comeBackFromAScreen();
    EXPECT_TRUE(bothShown());
}

TEST_F(Reminders, EachStaysOffUntilTheSettingsSwitchItOnAgain)
{
    launch();
    click("Cont_shrts/noMore");
    // The button writes the setting of its own panel only, so the other one is still on here.
    EXPECT_FALSE(settings().birthdayReminder());
    EXPECT_TRUE(settings().gs_sfxs1());
    click("Cont_gsts1/noMore");
    comeBackFromAScreen();
    EXPECT_TRUE(noneShown());

    // Changing the settings is not enough by itself; the panels return with the next activation.
    settings().setBirthdayReminder(true);
    settings().setOverviewPanel(true);
    comeBackFromAScreen();
    EXPECT_TRUE(bothShown());
    click("Cont_gsts1/noMore");
    // A second start shows that the choice was stored and not just held by the old window.
    launch();
    EXPECT_FALSE(isVisible("Cont_gsts1"));
}

TEST_F(Reminders, APanelOnShowFollowsTheDataAndTheSettingsWhileOtherScreensStayOpen)
{
    launch();
    // This screen is left open; comeBackFromAScreen opens and closes a different one on top of it.
    choose("sfzgsdcx");
    addEmployee(u"016", u"冯新", {{u"出生年月", u"2000.03.18"}});
    comeBackFromAScreen();
    EXPECT_EQ(names("today/list"), u"吴老 周晓 冯新"_s);

    // No screen is visited after this addition. The two print clicks, though answered with No,
    // must leave both panels showing employee 017: four birthdays today and a staff of 17.
    addEmployee(u"017", u"卫末", {{u"出生年月", u"2001.03.18"}});
    for (const char* print : {"Cont_shrts/print", "Cont_gsts1/print"}) {
        desk.willAnswerNo(u"进行打印吗");
        click(print);
    }
    EXPECT_EQ(text("today/count"), u"共有【4】位"_s);
    EXPECT_THAT(text("report"), HasText(u"目前员工总数为17位。"_s));

    // Without the birth date item there is nothing to list, and the panel goes at once, with no
    // activation in between.
    items::deleteItem(store(), u"出生年月"_s);
    EXPECT_FALSE(isVisible("Cont_shrts"));
    items::formatDatabase(store());
    EXPECT_EQ(text("report"), u"    目前员工总数为0位。"_s);

    // A panel switched off while on show stays visible but is no longer refreshed, so the new
    // employee does not appear and the count remains at zero.
    settings().setOverviewPanel(false);
    addEmployee(u"018", u"迟到");
    comeBackFromAScreen();
    EXPECT_TRUE(isVisible("Cont_gsts1"));
    EXPECT_EQ(text("report"), u"    目前员工总数为0位。"_s);
}

TEST_F(Reminders, SwitchedOffDuringTheRunAPanelStaysTillClosedAndIsGoneAtTheNextStart)
{
    launch();
    choose("gxhshezhi");
    // Both switches are on at the start, so one click each turns them off.
    click("birthdays");
    click("overview");
    closeScreen();
    EXPECT_TRUE(bothShown());
    comeBackFromAScreen();
    EXPECT_TRUE(bothShown());

    // Once closed, a switched-off panel does not return at the next activation, as one still
    // switched on would.
    click("Cont_shrts/close");
    comeBackFromAScreen();
    EXPECT_FALSE(isVisible("Cont_shrts"));
    EXPECT_TRUE(isVisible("Cont_gsts1"));
    launch();
    EXPECT_TRUE(noneShown());
}

TEST_F(Reminders, TheReportFollowsTheDataAndTheDayButIsOtherwiseLeftAlone)
{
    launch();
    auto* box = find<QPlainTextEdit>("report");
    box->verticalScrollBar()->setValue(5);
    // Counts each time the text is set. Setting even the same text again would show up here and
    // could move the reader's place.
    const QSignalSpy laidOut(box, &QPlainTextEdit::textChanged);
    comeBackFromAScreen();
    EXPECT_EQ(laidOut.count(), 0);
    EXPECT_EQ(box->verticalScrollBar()->value(), 5);

    {
        store::Transaction transaction(store());
        // Changes one value without adding a row, so comparing the number of employees would not
        // be enough to notice it.
        transaction.edit(store::tables::qirnxszk).setText(0, store::EthnicGroupColumn, u"苗族");
        transaction.commit();
    }
    comeBackFromAScreen();
    EXPECT_THAT(text("report"), HasText(u"苗族有1位"_s));

    // Only the day moves. The birth of 18 March 1965 then gives 71 years on 18 March 2036.
    clock.time = clock.time.addYears(10);
    comeBackFromAScreen();
    EXPECT_THAT(text("report"), HasText(u"最大年龄（71周岁）"_s));
    EXPECT_EQ(text("reportDate"), u"报告形成日期：2036.03.18"_s);
}

TEST_F(Reminders, BirthdaysAreListedEarliestBornFirstAndThePanelGoesWhenThereAreNone)
{
    launch();
    EXPECT_EQ(names("today/list"), u"吴老 周晓"_s);
    EXPECT_EQ(names("tomorrow/list"), u"陈洋超"_s);
    EXPECT_EQ(names("dayAfter/list"), QString());
    // Sorted by the full birth date with its year: the 1979 birth of the 19th stands before the
    // 1990 birth of the 18th. The month list also holds 1 March, which is past.
    EXPECT_EQ(names("week/list"), u"吴老 陈洋超 周晓"_s);
    EXPECT_EQ(names("month/list"), u"吴老 陈洋超 郑月初 周晓"_s);
    EXPECT_EQ(text("week/count"), u"共有【3】位"_s);

    // On this Wednesday the days and the rest of the week are empty; the month list alone keeps
    // the panel up.
    clock.time.setDate({2026, 3, 25});
    comeBackFromAScreen();
    EXPECT_TRUE(isVisible("month/list"));

    clock.time.setDate({2026, 10, 7});
    comeBackFromAScreen();
    EXPECT_FALSE(isVisible("Cont_shrts"));
}

TEST_F(Reminders, OnlyAnEmployeeWithAPhotoGetsACardWhichPrintsAsALabel)
{
    givePhoto(u"周晓_013"_s);
    launch();
    // Row 1 is employee 013, the only one given a photo; row 0 is 014.
    clickRow("today/list", 1);
    click("closeCard");
    EXPECT_FALSE(isVisible("card"));
    clickRow("today/list", 1);

    desk.willAnswerYes(u"打印该员工的生日资料");
    desk.willPrint(u"ygsr_dy1");
    click("printLabel");
    const Pdf label = desk.printouts.last().read();
    EXPECT_EQ(label.pages, QStringList(u"姓名：周晓单位：财务科手机：13912345678生日：1990.03.18"_s));
    EXPECT_EQ(label.photos.size(), 1);

    // The card does not survive a visit to another screen, although its panel does.
    comeBackFromAScreen();
    EXPECT_FALSE(isVisible("card"));
    clickRow("today/list", 1);
    // Choosing an employee without a photo must also take away the card still open for the
    // previous one.
    clickRow("today/list", 0);
    EXPECT_FALSE(isVisible("card"));
}

TEST_F(Reminders, AllListsPrintAndGoToAWorkbook)
{
    launch();
    const QString today = u"|||【今天】过生日的共2位|||\n"
                          "014|吴老|||1965.03.18||\n"
                          "013|周晓|女|财务科|1990.03.18|13912345678|\n"_s;
    const QString tomorrow = u"|||【明天】过生日的共1位|||\n"
                             "000011|陈洋超|男|第20车间|1979.03.19|15500000011|\n"_s;
    // Ends inside the title of the week's group. The day after tomorrow has no birthdays and gets
    // no title, so the week follows tomorrow directly.
    const QString start =
        u"编号|姓名|性别|单位|生日|手机|备注\n"_s + today + tomorrow + u"|||【本周】过生日的共3位"_s;

    desk.willAnswerYes(u"生日提示进行打印吗");
    desk.willPrint(u"qirnsrdy");
    click("Cont_shrts/print");
    const QString printed = desk.printouts.last().read().text();
    EXPECT_THAT(printed, HasText(u"单位：示例机械厂"_s));
    // The printout is compared as running text, without the cell and line marks used for the
    // sheet.
    EXPECT_THAT(printed, HasText(QString(start).remove(u'|').remove(u'\n')));

    const QString path = outside() + u"/近期过生日的员工基本信息表.xls"_s;
    desk.willAnswerYes(u"形成Excle编辑用表格");
    desk.willChooseFolder(outside());
    desk.willBeTold(u"Excel格式的文件形成完毕！\n（文件名称为：%1）"_s.arg(path));
    click("exportWorkbook");
    const QString sheet = runPython(R"(
import sys, xlrd
book = xlrd.open_workbook(sys.argv[1])
print(book.biff_version, book.codepage, book.sheets()[0].nrows)
for row in book.sheets()[0].get_rows(): print('|'.join(cell.value for cell in row)))",
                                    {path});
    // The 15 rows are one heading, 1 + 2 for today, 1 + 1 for tomorrow, 1 + 3 for the week and 1 +
    // 4 for the month.
    EXPECT_THAT(sheet, HasText(u"50 936 15\n"_s + start));
}

TEST_F(Reminders, MoreBirthdaysThanASheetHoldsAreRefusedAndLeaveNoFile)
{
    {
        store::Transaction transaction(store());
        // 5461 people on three lists make 16383 rows; with the heading and three titles that is
        // 16387, above the limit of 16384. With 5460 people it would be exactly 16384 and fit.
        dbf::Table& employees = transaction.edit(store::tables::qirnxszk);
        // Born today, so each is on three lists.
        employees = employees.withRows(dbf::Rows(5461, 12));
        transaction.commit();
    }
    launch();
    desk.willAnswerYes(u"形成Excle编辑用表格");
    desk.willChooseFolder(outside());
    desk.willBeTold(u"最多只能容纳16384行");
    click("exportWorkbook");
    // The refusal must come before anything is left in the chosen folder.
    EXPECT_TRUE(imageOf(outside()).empty());
}

TEST(BirthdayLists, LeaveUnitAndMobileEmptyWithoutThoseItems)
{
    using overview::BirthdayList;
    // The table has the fixed columns and the birth date behind them at index 5, but neither unit
    // nor mobile number.
    dbf::Table employees(store::withMissing(store::fixedColumns(), {dbf::Column::date(u"出生年月")}));
    employees.setDate(store::EmployeeKey(u"1", u"张三").appendTo(employees), 5, {1990, 3, 18});

    const BirthdayList list(employees, overview::BirthdayPeriod::Today, {2026, 3, 18});
    // Joined into one string, the three texts can equal the date only if the other two are empty.
    EXPECT_EQ(list.text(0, BirthdayList::Unit) + list.text(0, BirthdayList::BirthDate) +
                  list.text(0, BirthdayList::Mobile),
              u"1990.03.18"_s);
}

TEST_F(Reminders, OnASmallDisplayTheBirthdaysShowNumbersAndDatesWholeWithoutScrollingSideways)
{
    // Must be set before launch, which creates the window.
    windowSize = {1024, 700};
    launch();
    showPage(u"本月内");
    screenshot("overview-birthdays-small");
    const auto* list = find<ui::ListView>("month/list");
    // Makes sure that column 5 is the birth date before its width is judged.
    ASSERT_EQ(list->text(0, 5), u"1965.03.18"_s);
    for (const int column : {0, 5, 6}) {
        // The text's width in the list's own font plus 8 pixels must fit into the column.
        for (int row = 0; row < list->rowCount(); ++row)
            EXPECT_LE(list->fontMetrics().horizontalAdvance(list->text(row, column)) + 8,
                      list->columnWidth(column))
                << list->text(row, column).toStdString();
    }
    EXPECT_THAT(cutsIn(find("Cont_shrts")), testing::IsEmpty());
}

TEST_F(Reminders, NoPanelCoversAnotherOrTheClock)
{
    app::layDownMedia(store());
    settings().setBackground(store::media::defaultBackground);
    givePhoto(u"周晓_013"_s);
    launch();
    showPage(u"本月内");
    screenshot("overview-reminders");
    // Row 3 of the month list is employee 013, the latest born, whose photo opens the card.
    clickRow("month/list", 3);

    for (const auto& [size, picture] : {std::pair(window->size(), "overview-card"),
                                        std::pair(window->minimumSize(), "overview-small-window")}) {
        window->resize(size);
        screenshot(picture);
        // Starts as the whole backdrop and shrinks by each panel in turn. A panel that overlaps an
        // earlier one or sticks out of the backdrop therefore has a part outside the free region.
        // geometry() is relative to the parent, so the comparison holds only while the panels
        // share the backdrop's origin.
        QRegion free = find("backdrop")->rect();
        for (const char* name : {"Cont_shrts", "Cont_gsts1", "tips", "clock"}) {
            const QRegion place = find(name)->geometry();
            EXPECT_TRUE((place - free).isEmpty()) << name << " in " << picture;
            free -= place;
        }
    }
}

} // namespace
} // namespace tolvenar::test
