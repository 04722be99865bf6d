/*
 * Drives the screen for new employees as a clerk would, by focus, keys and clicks, and then
 * compares the stored record with what was entered. A test prepares a folder of records, opens the
 * screen, tells the scripted desk which questions and notices to expect, and only then clicks the
 * button that raises them. Results are read back through the store or, as a second opinion,
 * through dbfread, so that a mistake in the program's own reader cannot hide one in its writer.
 * Dates depend on the test clock, which stands at 2026.03.18 until a test moves it.
 */
#include "core/dates.h"
#include "records/add_screen.h"
#include "records/item_date_picker.h"
#include "records/modify_screen.h"
#include "records_fixture.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace tolvenar::test {
namespace {

using dbf::Column;
using testing::ElementsAre;

class AddScreen : public RecordsTest {
protected:
    // The notice is announced to the desk before the click, because the click is what raises it.
    void add()
    {
        desk.willBeTold(u"的员工资料本系统已经添加到本系统中！");
        click("Command1");
    }

    // The list is filled when the box gains the focus, so it is read only after that. A box that
    // already has the focus gets no new focus event; to see its list rebuilt, visit another box in
    // between.
    QStringList choicesOf(const char* name)
    {
        find(name)->setFocus(Qt::TabFocusReason);
        return find<ui::ChoiceBox>(name)->choices();
    }
};

TEST_F(AddScreen, AWholeEmployeeIsEnteredFromTheKeyboard)
{
    useSampleWithMedia();
    open<records::AddScreen>();
    EXPECT_EQ(text("Combo1") + text("Combo3"), u"000013在职"_s);

    // One entry for each box in tab order. An empty entry leaves its box as it is: the first keeps
    // the proposed number 000013, and the one after 科员 leaves a date unset.
    const QStringList entries =
        u"| 张三 |男|回族|调出|九三学社|河南|19800212|本科|410122|2001.9.1|139|010|科员||一车间|厂区|"
        "车工|书法|新村|z@example.com| 简历\n次行|家庭||备注"_s.split(u'|');
    for (int box = 0; const QString& entry : entries) {
        // Date boxes get single keys. The others get a committed string, which is how an input
        // method delivers Chinese text.
        if (qobject_cast<QDateEdit*>(QApplication::focusWidget())) {
            QTest::keyClicks(QApplication::focusWidget(), entry);
        } else if (!entry.isEmpty()) {
            QInputMethodEvent input;
            input.setCommitString(entry);
            QApplication::sendEvent(QApplication::focusWidget(), &input);
        }
        // The first 21 boxes pass the focus on with Return. The last four are memos, where Return
        // would insert a line break, so they are left with Tab.
        press(box++ < 21 ? Qt::Key_Return : Qt::Key_Tab);
    }
    screenshot("records-add");
    // With the Tab that left the last memo, these lead to the save button, so the whole entry
    // needs no mouse.
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    desk.willBeTold(u"姓名为【张三】，员工编号为【000013】的员工资料本系统已经添加到本系统中！");
    press(Qt::Key_Return);

    // Row 12 is the thirteenth record. The name has lost its outer spaces, the memo has kept its
    // leading one, and its line break is stored as a carriage return and line feed.
    EXPECT_EQ(
        secondOpinion(store::tables::qirnxszk, 12).join(u'|'),
        u"000013|张三|男|回族|调出|九三学社|河南|1980-02-12|本科|410122|2001-09-01|139|010|科员||一车间|厂区|"
        "车工|书法|新村|z@example.com| 简历\r\n次行|家庭||备注"_s);
    // The form is ready for the next employee: the number has gone up and the category stays,
    // while name, origin and memo are empty.
    EXPECT_EQ(text("Combo1") + text("Text1") + text("Combo3") + text("Cont_2") + text("Edit1"),
              u"000014调出"_s);
    // A date box without a value shows today, so this text does not mean that a date is set.
    EXPECT_EQ(text("Cont_3"), u"2026.03.18"_s);
    EXPECT_TRUE(find("Combo1")->hasFocus());
}

TEST_F(AddScreen, OnAScreenTooSmallForTheFormTheNumberBoxIsInViewWhenTheNextEmployeeBegins)
{
    useSample();
    open<records::AddScreen>();
    // A workspace as low as a main window on a display of 1366×768 at 150 %.
    workspace().window()->resize(1024, 420);
    settle();
    QMdiSubWindow* window = workspace().activeSubWindow();
    auto* scroller = qobject_cast<QScrollArea*>(window->widget());
    ASSERT_NE(scroller, nullptr);
    // If the form fitted into the window, nothing could scroll out of view and the checks below
    // would prove nothing.
    ASSERT_GT(scroller->verticalScrollBar()->maximum(), 0);
    type("Combo1", u"000100");
    type("Text1", u"张三");
    // Down to the button, as with the mouse wheel.
    scroller->verticalScrollBar()->setValue(scroller->verticalScrollBar()->maximum());
    const QWidget* number = find("Combo1");
    // The number box has to be hidden before saving, so that its being visible later is the work
    // of the save.
    ASSERT_TRUE(number->visibleRegion().isEmpty());

    add();
    settle();
    ASSERT_TRUE(number->hasFocus());
    // The visible part equals the whole box, so a box that is only partly scrolled into view
    // fails.
    EXPECT_EQ(number->visibleRegion().boundingRect(), number->rect());
    screenshot("records-add-next-employee");
}

TEST_F(AddScreen, RefusalsKeepTheInputAndAnOverwriteAsksFirst)
{
    useSample();
    open<records::AddScreen>();
    // Taken before the first refusal and compared after the declined overwrite, so a write by any
    // click in between would show.
    const FolderImage before = imageOf(root());
    type("Cont_2", u"北京");
    desk.willBeTold(u"【员工编号】和【员工姓名】不能为空！");
    click("Command1");
    type("Text1", u"刘䶮");
    desk.willBeTold(u"对不起，【姓名】中的字符【䶮】(U+4DAE)不在本系统使用的GBK字库中");
    click("Command1");
    // The leading space is dropped before the number is looked up; the question below names
    // 000002.
    type("Combo1", u" 000002");
    type("Text1", u"刘堃");
    type("Cont_2", u"北京");
    // An existing employee: the refusal comes before the overwrite question, which it would make pointless.
    const std::pair<const char*, QStringView> boxes[] = {{"Combo1", u"【员工编号】"},
                                                         {"Combo3", u"【员工类别】"},
                                                         {"Combo4", u"【民族】"},
                                                         {"Cont_2", u"【籍贯】"},
                                                         {"Edit1", u"【个人简历】"}};
    // One box at a time gets the bad character and then its old text back, so the refusal must
    // name exactly that box. 𠮷 lies beyond U+FFFF and takes two UTF-16 units, yet has to be
    // reported as one character with its full code.
    for (const auto& [box, where] : boxes) {
        const QString kept = text(box);
        type(box, kept + u"𠮷"_s);
        desk.willBeTold(u"对不起，%1中的字符【𠮷】(U+20BB7)不在本系统使用的GBK字库中"_s.arg(where));
        click("Command1");
        // Compared as a string_view, because comparing two char pointers would compare addresses
        // instead of text.
        if (box == std::string_view("Cont_2"))
            screenshot("records-add-refused-character");
        type(box, kept);
    }
    desk.willAnswerNo(u"姓名为【刘堃】，员工编号为【000002】的员工资料本系统已经存在，覆盖吗？");
    click("Command1");
    EXPECT_THAT(differences(before, imageOf(root())), testing::IsEmpty());

    desk.willAnswerYes(u"覆盖吗？");
    add();
    EXPECT_EQ(store().employees().rowCount(), 12);
    // Overwriting replaces the record in its place: boxes left empty on the form empty the birth
    // date and the résumé that were stored, and the count stays at 12.
    EXPECT_EQ(stored(1, u"籍贯") + stored(1, u"出生年月") + stored(1, u"个人简历"), u"北京"_s);
}

TEST_F(AddScreen, BothScreensTakeOnlyWhatTheColumnsCanHold)
{
    useSample();
    const QString longGroup = QString(26, u'族');
    for (const bool modifying : {false, true}) {
        // The two calls return different pointer types; the casts to void give both branches of
        // the conditional one type.
        modifying ? void(open<records::ModifyScreen>()) : void(open<records::AddScreen>());
        if (modifying) {
            clickRow("employees", 1);
            desk.willAnswerYes(u"的员工的资料吗？");
            click("modify");
        }
        type("Combo2", u"男性");
        type("Combo4", longGroup);
        // 男性 is cut to one character and the 26 characters to 25, which take 50 bytes in GBK.
        EXPECT_EQ(text("Combo2") + u'|' + text("Combo4"), u"男|"_s + longGroup.first(25)) << modifying;

        type("Text1", u"刘堃");
        type("Combo4", u"壮𠮷");
        desk.willBeTold(u"对不起，【民族】中的字符【𠮷】(U+20BB7)不在本系统使用的GBK字库中，无法保存！");
        click(modifying ? "save" : "Command1");
        closeScreen();
    }
}

TEST_F(AddScreen, UntouchedDatesStayEmptyPastMidnight)
{
    useSample();
    open<records::AddScreen>();
    // Midnight passes while the screen is open, so the day on which it was opened is no longer
    // today.
    clock.time = clock.time.addDays(1);
    type("Text1", u"张三");
    // The 18th is now a past day and is stored. The 19th is today, and a box merely set to today
    // counts as having no date.
    for (const auto& [slot, day] : {std::pair("Cont_6", 18), std::pair("Cont_10", 19)}) {
        find(slot)->setFocus();
        find<QDateEdit>(slot)->setDate({2026, 3, day});
    }
    add();
    EXPECT_THAT((QStringList{stored(12, u"出生年月"), stored(12, u"工作时间"), stored(12, u"任职时间")}),
                ElementsAre(QString(), u"2026.03.18"_s, QString()));
}

TEST_F(AddScreen, ATypedDateIsStoredAsTypedWhereverTheCursorStoodOrRefused)
{
    useSample();
    open<records::AddScreen>();
    const auto pickerOf = [this](QStringView item) {
        for (auto* picker : find("Text1")->window()->findChildren<ui::DatePicker*>()) {
            // The visibility test passes over a hidden picker that bears the same name.
            if (picker->accessibleName() == item && picker->isVisible())
                return picker;
        }
        ADD_FAILURE() << item.toString().toStdString();
        // The cast gives both return statements the same type, without which the return type of
        // the lambda could not be deduced.
        return static_cast<ui::DatePicker*>(nullptr);
    };
    // Year, Month and Day say which section is clicked before typing; All selects the whole text
    // instead. The first three also serve as array indices below.
    enum Where { Year, Month, Day, All };
    struct Entry {
        QStringView item;
        Where where;
        const char* typed;
        const char* stored; ///< as dbfread reads it; none for a refusal
    };
    // A full date replaces the shown one whichever section had the cursor, with dots, dashes,
    // slashes or no separator. Refused are days that do not exist, a missing day, a two-digit
    // year, stray characters, and the years 1 and 99, although the calendar has them.
    const Entry entries[] = {
        {u"出生年月", Year, "1985.03.15", "1985-03-15"},  {u"工作时间", Year, "2008.07.01", "2008-07-01"},
        {u"出生年月", Month, "1985-03-15", "1985-03-15"}, {u"工作时间", Day, "1985/3/15", "1985-03-15"},
        {u"出生年月", All, "19850315", "1985-03-15"},     {u"工作时间", Day, "2008-7-1", "2008-07-01"},
        {u"出生年月", Month, "19991231", "1999-12-31"},   {u"出生年月", Day, "1985.02.30", nullptr},
        {u"工作时间", Year, "19851340", nullptr},         {u"出生年月", All, "1985.3", nullptr},
        {u"工作时间", Month, "85.3.15", nullptr},         {u"出生年月", Year, "1985.03.15.", nullptr},
        {u"工作时间", All, "2026.03.18", "2026-03-18"}, // today, which the picker also shows for none
        {u"出生年月", All, "0001.01.01", nullptr},        {u"工作时间", Year, "0099.12.31", nullptr},
        {u"出生年月", Month, "1985.1O.15", nullptr},      {u"工作时间", All, "2026.12.28备注", nullptr},
    };
    // The first row that dbfread returns holds the column names, which later give the position of
    // an item in a record.
    const QStringList header = dbfread(store().path(store::tables::qirnxszk.tableFile())).value(0);
    for (int number = 0; const auto& [item, where, typed, stored] : entries) {
        const QString context =
            item.toString() + u' ' + QString::number(where) + u' ' + QString::fromUtf8(typed);
        SCOPED_TRACE(context.toStdString());
        // The running number makes each name new, so that no save stops at the overwrite question.
        type("Text1", u"张%1"_s.arg(++number));
        ui::DatePicker* picker = pickerOf(item);
        ASSERT_NE(picker, nullptr);
        auto* line = picker->findChild<QLineEdit*>();
        if (where == All) {
            picker->setFocus(Qt::TabFocusReason);
            press(Qt::Key_A, Qt::ControlModifier);
        } else {
            // Cursor positions in 2026.03.18: 2 is in the middle of the year, 6 between the digits
            // of the month and 9 between those of the day.
            const int position = std::array{2, 6, 9}[where];
            const QPoint at(line->contentsRect().left() +
                                line->fontMetrics().horizontalAdvance(line->text().left(position)),
                            line->height() / 2);
            QTest::mouseClick(line, Qt::LeftButton, {}, at);
            const auto sections = std::array{QDateTimeEdit::YearSection, QDateTimeEdit::MonthSection,
                                             QDateTimeEdit::DaySection};
            EXPECT_EQ(picker->currentSection(), sections.at(where));
        }
        ASSERT_TRUE(picker->hasFocus());
        keys(QApplication::focusWidget(), QString::fromUtf8(typed));
        if (where == Month && stored != nullptr)
            screenshot("records-add-typing-date");
        press(Qt::Key_Tab);
        if (where == Day && stored == nullptr)
            screenshot("records-add-date-refused");
        const int rows = store().employees().rowCount();
        if (stored == nullptr) {
            // Tab must not leave a refused text, and saving must neither store it nor change it.
            EXPECT_TRUE(picker->hasFocus()) << "a date that is none keeps the box";
            EXPECT_EQ(picker->text(), QString::fromUtf8(typed));
            desk.willBeTold(u"【%1】中的【%2】不是"_s.arg(item, QString::fromUtf8(typed)));
            click("Command1");
            EXPECT_EQ(store().employees().rowCount(), rows);
            EXPECT_TRUE(picker->hasFocus());
            // Escape brings back the date shown before, so the next entry starts from an unset
            // box.
            press(Qt::Key_Escape);
            EXPECT_EQ(picker->text(), u"2026.03.18"_s);
            continue;
        }
        EXPECT_FALSE(picker->hasFocus());
        EXPECT_EQ(picker->text(), dateText(QDate::fromString(QLatin1String(stored), Qt::ISODate)));
        add();
        ASSERT_EQ(store().employees().rowCount(), rows + 1);
        const QStringList row = secondOpinion(store::tables::qirnxszk, rows);
        EXPECT_EQ(row.value(header.indexOf(item)), QLatin1String(stored));
        // Typing one date must not turn the today shown in the other box into a stored value.
        const QString other = item == u"出生年月" ? u"工作时间"_s : u"出生年月"_s;
        EXPECT_EQ(row.value(header.indexOf(other)), QString());
    }
}

TEST_F(AddScreen, EmptyingADateLeavesItEmpty)
{
    useSample();
    open<records::AddScreen>();
    type("Text1", u"张三");
    for (auto* picker : find("Text1")->window()->findChildren<records::ItemDatePicker*>()) {
        if (picker->accessibleName() != u"出生年月" || !picker->isVisible())
            continue;
        // The box first gets a real date, so that there is something to delete; an unset one would
        // pass without any work.
        picker->setValue({1980, 2, 12});
        picker->setFocus(Qt::TabFocusReason);
        press(Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_Delete);
        press(Qt::Key_Tab);
        EXPECT_FALSE(picker->value().isValid());
    }
    add();
    EXPECT_EQ(stored(12, u"出生年月"), QString());
}

TEST_F(AddScreen, FreeMemoSlotsShowOnlyUntilThereIsAnEmployee)
{
    useNewFolder();
    app::layDownMedia(store());
    addItems({Column::date(u"入职"), Column::memo(u"奖惩"), Column::text(u"班组", 60)});
    open<records::AddScreen>();
    screenshot("records-add-new");
    // While there are no employees a free memo slot is shown with its general label, but disabled.
    // Once one is stored, a newly opened screen leaves out the free slot and the buttons for
    // further items.
    EXPECT_EQ(text("Combo1") + text("Combo3") + text("Label_d1") + text("Label_d4"),
              u"000001在职奖惩：其他资料："_s);
    EXPECT_FALSE(isEnabled("Edit2"));
    type("Text1", u"张三");
    // Dates and texts share one numbering and memos have another, so 班组 comes second, after the
    // date 入职.
    type("Cont_2", u"一班");
    add();
    EXPECT_EQ(stored(0, u"班组"), u"一班"_s);

    closeScreen();
    const auto* screen = open<records::AddScreen>();
    for (const char* absent : {"Edit2", "Command_gdzdy1", "Command_dl1"})
        EXPECT_EQ(screen->findChild<QWidget*>(absent), nullptr) << absent;
}

TEST_F(AddScreen, OverflowSlotsAreSavedAndItemsWithoutASlotKeepTheirValues)
{
    useSampleWithMedia();
    // Ten single-line items and ten memos are more than the screen has slots for: 单栏9 and 多栏10
    // find none and can only keep what is stored.
    dbf::Columns items{Column::date(u"参加本单位组织的上岗培训并取得合格证的时间")};
    for (int number = 2; number <= 10; ++number) {
        items.push_back(Column::text(u"单栏%1"_s.arg(number), 60));
        items.push_back(Column::memo(u"多栏%1"_s.arg(number - 1)));
    }
    items.push_back(Column::memo(u"多栏10"));
    addItems(items);
    addEmployee(u"000013", u"张三", {{u"单栏9", u"甲"}, {u"多栏10", u"乙"}});
    open<records::AddScreen>();
    type("Combo1", u"000013");
    type("Text1", u"张三");

    click("Command_gdzdy1");
    EXPECT_FALSE(isEnabled("Command_gdzdy1"));
    // Opening the panel puts the focus into its first slot, the date, so the keys need no click.
    QTest::keyClicks(QApplication::focusWidget(), u"20200102"_s);
    type("Cont_gdzdy1/Cont_8", u"丙");
    screenshot("records-add-more");
    click("Cont_gdzdy1/back");
    click("Command_dl1");
    type("Cont_dlzdy1/Edit9", u"丁");
    screenshot("records-add-more-memos");
    desk.willAnswerYes(u"覆盖吗？");
    add();

    EXPECT_EQ(stored(12, items[0].name), u"2020.01.02"_s);
    // 甲 and 乙 had no slot and outlive the overwrite; 丙 and 丁 come from the two panels.
    EXPECT_EQ(stored(12, u"单栏9") + stored(12, u"多栏10") + stored(12, u"单栏8") + stored(12, u"多栏9"),
              u"甲乙丙丁"_s);
    // Saving closes the open panel, enables its button again and clears its slots.
    EXPECT_FALSE(isVisible("Cont_dlzdy1"));
    EXPECT_TRUE(isEnabled("Command_dl1"));
    EXPECT_EQ(text("Cont_gdzdy1/Cont_1"), u"2026.03.18"_s);
}

TEST_F(AddScreen, ASlotOffersPresetsAndStoredValuesAnewAtEachFocus)
{
    useSample();
    for (int number = 1; number <= 6; ++number)
        addItems({Column::text(u"单栏%1"_s.arg(number), 60)});
    meanwhile([](dbf::Table& employees) {
        for (int value = 1000; value < 1600; ++value) {
            const int row = employees.appendRow();
            for (const QStringView item : {u"单栏5", u"单栏6"})
                employees.setText(row, employees.columnIndex(item), QString::number(value));
        }
    });
    open<records::AddScreen>();

    // Eight presets come first, then the values found in the records. The two groups are not
    // merged, so 本科 stands in both.
    const QStringList degrees = words(
        u"博士研究生 硕士研究生 本科 专科 中专（职业中专、技校） 高中 初中 小学 本科 高中 硕士研究生 专科"_s);
    EXPECT_EQ(choicesOf("Cont_4"), degrees);
    type("Cont_4", u"私塾");
    // Going to another box takes the focus from Cont_4, so the next call makes it build its list
    // again; the typed text has to survive that.
    EXPECT_EQ(choicesOf("Combo4").size(), 56);
    EXPECT_EQ(choicesOf("Cont_4"), degrees);
    EXPECT_EQ(text("Cont_4"), u"私塾"_s);

    click("Command_gdzdy1");
    // The 600 values run from 1000 to 1599. Cont_5 ends at 1499, the 500th of them, while Cont_6
    // offers them all.
    EXPECT_EQ(choicesOf("Cont_gdzdy1/Cont_5").last(), u"1499"_s);
    EXPECT_EQ(choicesOf("Cont_gdzdy1/Cont_6").size(), 600);
}

} // namespace
} // namespace tolvenar::test
