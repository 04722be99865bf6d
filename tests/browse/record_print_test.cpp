/*
 * Checks the printed sheets by reading back each PDF: its paper, pages, photos and text.
 * firstSheet() prints one employee without a screen, while startPrint() sets the layout code and
 * queues the answer and the layout name for a print started by a click. The main sheets come
 * first, then second sheets for memos that got no box, the label and the memo viewer. Expected
 * layouts must be queued in the order in which they are printed.
 */
#include "browse/outputs/memo_screen.h"
#include "browse/outputs/record_sheets.h"
#include "outputs_fixture.h"
#include "support/readers.h"

#include <QTest>

namespace tolvenar::test {
namespace {

using store::ItemKind;
using store::LayoutCode;

class RecordPrint : public OutputsTest {
protected:
    /// Items named 甲1, 甲2 …; the first employee's values are (甲1), (甲2) …
    void addNumberedItems(QChar stem, int count, ItemKind kind)
    {
        dbf::Columns items;
        for (int number = 1; number <= count; ++number)
            items.push_back(store::itemColumn(stem + QString::number(number), kind));
        addItems(items);
        // Only the first employee gets values. The brackets set a value apart from its caption, so
        // counting "(甲" counts values alone.
        for (const dbf::Column& item : items)
            setFirstEmployee(item.name, u"(%1)"_s.arg(item.name));
    }

    Pdf firstSheet(LayoutCode code)
    {
        desk.willPrint({});
        // The list {0} selects the first row only.
        desk.print(
            browse::mainSheets({store().employees(), {0}}, code, u"单位：青山机械厂"_s, store().photos()));
        return lastPrint();
    }

    void startPrint(QStringView code, QStringView layout)
    {
        // Stored before the click, so the print uses this code even if the screen is already open.
        settings().setLayoutCode(*LayoutCode::parse(code.toString()));
        desk.willAnswerYes(u"您确定将浏览结果逐个进行打印吗？");
        desk.willPrint(layout);
    }
};

TEST_F(RecordPrint, EachOfThe24LayoutsIsOnePageWithItsPaperBoxesAndPhoto)
{
    // With the sample's 16, there are 25 single-line items.
    addNumberedItems(u'甲', 9, ItemKind::Text);
    givePhotoToFirstEmployee();
    // In millimetres, like the paper sizes below.
    const std::map<store::PhotoSize, QSize> photoSizes{{store::PhotoSize::OneInch, {25, 35}},
                                                       {store::PhotoSize::TwoInch, {35, 49}},
                                                       {store::PhotoSize::Default, {30, 42}}};
    QSet<QString> names;
    for (const auto& [paper, size] :
         {std::pair(store::Paper::A4, QSize(210, 297)), {store::Paper::B5, {182, 257}}}) {
        for (const LayoutCode code : LayoutCode::offeredFor(paper)) {
            SCOPED_TRACE(code.text().toStdString());
            const Pdf pdf = firstSheet(code);
            names.insert(desk.printouts.last().layout);
            EXPECT_EQ(pdf.paper, size);
            EXPECT_EQ(pdf.photos, QList{photoSizes.at(code.photo)});
            ASSERT_EQ(pdf.pages.size(), 1);
            EXPECT_THAT(pdf.text(), HasText(u"单位：青山机械厂员工类别：离职员工编号000001姓名徐强"_s));
            EXPECT_THAT(pdf.text(), HasText(u"出生年月1968.07.19"_s));
            // Four boxes and the sample's 16 items come off first. With 28 boxes that leaves 8, so
            // of the nine 甲 items the last has no box.
            EXPECT_EQ(pdf.text().count(u"(甲"), code.singleLineBoxes - 4 - 16);
            // The memos fill the boxes in order: one box leaves this second memo out, and 主要贡献
            // needs all four.
            EXPECT_EQ(pdf.text().contains(u"配偶、子女各一人。"), code.memoBoxes >= 2);
            EXPECT_EQ(pdf.text().contains(u"主要贡献"), code.memoBoxes == 4);
        }
    }
    // A set drops duplicates, so 24 names mean that each layout has a name of its own.
    EXPECT_EQ(names.size(), 24);
}

TEST_F(RecordPrint, LongValuesAreWholeAndALongMemoRunsOn)
{
    // 30 characters of two bytes each fill the 60 bytes of the item.
    setFirstEmployee(u"籍贯", QString(30, u'籍'));
    setFirstEmployee(u"个人简历", QString(4000, u'述'));
    const Pdf pdf = firstSheet(*LayoutCode::parse(u"B2822"_s));
    EXPECT_THAT(pdf.pages.first(), HasText(QString(30, u'籍')));
    // Counted over all pages, so a character lost or repeated at a page break would show.
    EXPECT_EQ(pdf.text().count(u'述'), 4000);
    EXPECT_THAT(pdf.pages.last(), HasText(u"配偶、子女各一人。"_s));
    EXPECT_THAT(pdf.pages.last(), HasText(u"徐强"_s)) << "a further page must say whose it is";
}

TEST_F(RecordPrint, PrintsEverybodyAndLeavesThePrintTable)
{
    givePhotoToFirstEmployee();
    browse();
    EXPECT_EQ(find("Command3")->toolTip(), u"逐个打印（类型：A4纸、28个单栏、4个多栏、默认图像大小）"_s);
    // Answering no must leave the printer alone; only the second click, after startPrint(),
    // prints.
    desk.willAnswerNo(u"逐个进行打印");
    click("Command3");
    startPrint(u"A284M", u"qirnxsdy");
    click("Command3");
    const Pdf pdf = lastPrint();
    EXPECT_EQ(pdf.pages.size(), 12);
    EXPECT_THAT(pdf.pages[1], HasText(u"刘堃"_s));
    // Twelve pages but one photo, as only the first employee was given one.
    EXPECT_EQ(pdf.photos.size(), 1);

    closeScreen();
    const QList<QStringList> table = dbfread(store().path(store::tables::yg_dgdyzk.tableFile()));
    // The header and twelve employees make 13 rows.
    ASSERT_EQ(table.size(), 13);
    ASSERT_EQ(table[0].size(), 33);
    EXPECT_EQ(table[0].last(), u"YG_DYXM28"_s);
    EXPECT_EQ(table[1].mid(6, 3), (QStringList{u"河南省郑州市中牟县"_s, u"1968.07.19"_s, u"本科"_s}));
    EXPECT_EQ(table[1][30], u"配偶、子女各一人。"_s);
}

TEST_F(RecordPrint, SecondSheetsTakeTheMemosWithoutABoxSixToAPage)
{
    // With the sample's four there are six memos. A284M has boxes for four, so 乙1 and 乙2 go to the
    // second sheet.
    addNumberedItems(u'乙', 2, ItemKind::Memo);
    settings().setSecondSheet(true);
    browse();
    const QString question = u"你确定要打印【员工其他基本情况表】表格吗？"_s;

    startPrint(u"A284M", u"qirnxsdy");
    desk.willAnswerYes(question);
    // The spaces around the title are dropped, as the page begins with 附表 directly.
    desk.willEnter(u"请输入打印的标题：", u" 附表 "_s);
    desk.willPrint(u"ygqtqkdy");
    click("Command3");
    EXPECT_EQ(lastPrint().pages.first(), u"附表员工编号：000001姓名：徐强乙1(乙1)乙2(乙2)"_s);

    // Second sheets are still switched on, but this layout has no memo boxes and only the main
    // sheet is expected.
    startPrint(u"B2801", u"qirnxsdyb281");
    click("Command3");
    // With the setting off, memos without a box are simply not printed, so again one layout is
    // queued.
    settings().setSecondSheet(false);
    startPrint(u"A282M", u"qirnxsdy28");
    click("Command3");
    closeScreen();

    // Two of the sample's four, these two and 15 of 16 more make the 19.
    addNumberedItems(u'丙', 16, ItemKind::Memo);
    settings().setSecondSheet(true);
    browse();
    startPrint(u"B282M", u"qirnxsdyb");
    desk.willAnswerYes(question);
    // No title is entered, and the sheets take 员工其他基本情况表 as their heading.
    desk.willEnter(u"请输入打印的标题：", std::nullopt);
    // Six to a page, 19 memos need four sheets: 6, 6, 6 and 1.
    for (const QStringView layout :
         std::initializer_list<QStringView>{u"ygqtqkdy_b", u"ygqtqkdy_b1", u"ygqtqkdy_b1", u"ygqtqkdy_b1"})
        desk.willPrint(layout);
    click("Command3");
    // The four second sheets are the latest printouts, so the fourth from the end is the first of
    // them.
    const Pdf first = desk.printouts[desk.printouts.size() - 4].read();
    EXPECT_EQ(first.paper, QSize(182, 257));
    EXPECT_THAT(first.pages.first(),
                HasText(u"员工其他基本情况表（一）员工编号：000001姓名：徐强主要贡献备注乙1"_s));
    // The nineteenth memo is 丙15, alone on the last sheet; 丙16 is not printed.
    EXPECT_EQ(lastPrint().pages.first(), u"员工其他基本情况表（四）员工编号：000001姓名：徐强丙15(丙15)"_s);
}

TEST_F(RecordPrint, LabelNeedsAPhoto)
{
    givePhotoToFirstEmployee();
    browse();
    desk.willAnswerYes(u"您确定想将【徐强】按便签格式打印该员工的资料吗？");
    desk.willPrint(u"ygsr_dy1");
    click("Command7");
    EXPECT_EQ(lastPrint().text(), u"姓名：徐强员工编号：000001性别：男员工类别：离职"_s);
    EXPECT_EQ(lastPrint().photos.size(), 1);

    // The second employee has no photo, so the click brings a message and no layout is queued.
    click("Container1/Command2");
    desk.willBeTold(u"该位员工没有【照片】，不需要打印！");
    click("Command7");
}

TEST_F(RecordPrint, MemoViewerPrintsWhatIsTypedAndStoresNothing)
{
    browse();
    const auto doubleClick = [this](const char* name) {
        // A text edit receives its mouse events at the viewport, so the double click has to go
        // there.
        QTest::mouseDClick(find<QPlainTextEdit>(name)->viewport(), Qt::LeftButton);
        settle();
    };
    // Remembered before the viewer opens, to be compared with the store after printing.
    const QString stored = valuesOf(store().employees(), u"个人简历").first();
    doubleClick("Edit1");
    auto* box = find<ui::MemoBox>("ygllmdy/memo");
    EXPECT_EQ(box->value(), stored);
    EXPECT_EQ(text("ygllmdy/name"), u"徐强"_s);
    EXPECT_TRUE(box->isReadOnly());
    screenshot("outputs-memo");

    // The first double click opened the viewer locked; one inside it unlocks the box, and the tip
    // then offers to lock it again.
    doubleClick("memo");
    EXPECT_EQ(box->toolTip(), u"双击鼠标左键锁定本编辑栏"_s);
    ASSERT_FALSE(box->isReadOnly());
    // Puts 3500 line breaks between 接 and 缝. In the text read back the two must still follow each
    // other, with none of the 3499 characters before them lost.
    box->setValue(QString(3499, u'前') + u"接"_s + QString(3500, u'\n') + u"缝"_s);
    desk.willAnswerYes(u"您确定想打印本编辑栏内容吗？");
    desk.willPrint(u"ygll_mxdy1");
    click("print");

    const Pdf pdf = lastPrint();
    EXPECT_THAT(pdf.pages.last(), HasText(u"个人简历员工编号：000001姓名：徐强性别：男民族：汉族"_s));
    EXPECT_EQ(pdf.text().count(u'前'), 3499);
    EXPECT_THAT(pdf.text(), HasText(u"前接缝"_s));
    EXPECT_EQ(workspace().screens().size(), 1);
    EXPECT_EQ(valuesOf(store().employees(), u"个人简历").first(), stored);
}

} // namespace
} // namespace tolvenar::test
