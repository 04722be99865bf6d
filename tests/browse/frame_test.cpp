/*
 * Checks what the browsing screens share: the list, the counter, the record and the photo, which
 * must agree after every move. Most tests fill the store first, open a screen, and compare
 * position(), which folds counter, name, list row and move buttons into one string. Others cover
 * long values, a small display, items beyond the form, page text and the selection a closing
 * screen leaves on disk. Data is normally prepared before open(), as a screen keeps the selection
 * it has made.
 */
#include "browse/record_page.h"
#include "browse/slideshow_screen.h"
#include "browse_fixture.h"
#include "core/gbk.h"
#include "support/long_names.h"
#include "support/readers.h"
#include "support/shown_values.h"
#include "ui/boxes.h"

#include <QStyle>

namespace tolvenar::test {
namespace {

using browse::BrowseScreen;
using store::ItemKind;

class Frame : public BrowseTest {
protected:
    /// The counter, the name shown, the list's chosen row, and which of the two moves are enabled.
    QString position()
    {
        // Rows are counted from 0 and shown from 1. With no chosen row, -1 + 1 gives 0, so the
        // empty screen reads "【0/0】 0 --".
        return u"%1%2 %3 %4%5"_s.arg(
            text("Label_js"), text("Text1"),
            QString::number(find<ui::ListView>("List1")->chosenRow().value_or(-1) + 1),
            isEnabled("Container1/Command1") ? u"<"_s : u"-"_s,
            isEnabled("Container1/Command2") ? u">"_s : u"-"_s);
    }

    /// A number of ten characters in the list, and in the record a text item of all its 60 bytes and an
    /// ID number.
    template <typename Screen>
    void expectLongValuesWhole(const char* picture)
    {
        const QString number = u"1234567890"_s;
        const QString& birthplace = longChineseValue;
        useSample();
        addEmployee(number, u"欧阳娜仁其木格",
                    {{u"籍贯", birthplace}, {u"身份证号码", u"612424199103220000"}});
        // Guards the test data: a shorter value would not fill the field and would prove nothing
        // about its full length.
        ASSERT_EQ(gbk::width(birthplace), 60);
        open<Screen>();
        // Only BrowseScreen is sent to a tree node here; ConditionScreen goes straight to its
        // list.
        if constexpr (std::is_same_v<Screen, BrowseScreen>)
            clickNode(u"全部员工");
        // The sample fills rows 0 to 11, so the employee just added is row 12.
        clickRow("List1", 12);
        screenshot(picture);

        const auto* list = find<ui::ListView>("List1");
        EXPECT_EQ(list->text(12, 1), number);
        // The theme pads a cell by 4 pixels, and the style keeps a margin beside the text.
        const int margins =
            2 * (4 + list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
        // The number and the margins on both sides must fit the column, or the list would cut the
        // ten digits.
        EXPECT_LE(QFontMetricsF(list->font()).horizontalAdvance(number) + margins, list->columnWidth(1));
        // Makes sure that slots 2 and 5 hold the two long items, since the boxes below are found
        // by slot and not by item.
        ASSERT_EQ(text("Label_w2") + text("Label_w5"), u"籍贯：身份证号码："_s);
        for (const char* box : {"Text_w2", "Text_w5", "Text1"})
            EXPECT_EQ(faultInShownValue(find<ui::TextBox>(box)), QString()) << box;
        // Wrapping would still show the whole ID number, so the single line is checked separately.
        EXPECT_EQ(ui::shownText(find<ui::TextBox>("Text_w5")).lines.size(), 1);
    }

    void addNumberedItems(QStringView prefix, ItemKind kind, int first, int last)
    {
        // Both ends count: 29 to 37 adds nine items. A later call can carry on the numbering of an
        // earlier one.
        dbf::Columns items;
        for (int number = first; number <= last; ++number)
            items.push_back(store::itemColumn(prefix.toString() + QString::number(number), kind));
        addItems(items);
    }
};

TEST_F(Frame, ListCounterRecordAndPhotoMoveTogether)
{
    useSample();
    // The file name joins name and number, which ties the photo to the second employee. The first
    // has none and shows the placeholder.
    const QString photo = addPhoto(u"刘堃_000002.jpg"_s);
    open<BrowseScreen>();
    EXPECT_EQ(desk.flashes, QStringList{u"正在载入员工数据资料，请等待........"_s});
    EXPECT_EQ(text("Label_jltj"), u"浏览条件：全部员工"_s);
    EXPECT_EQ(position(), u"【1/12】徐强 1 ->"_s);
    EXPECT_EQ(pictureIn("Image1"), store().photos().placeholder());
    // The enlarged picture stays empty until the photo is double-clicked.
    EXPECT_EQ(pictureIn("Image2"), QString());

    click("Container1/Command2");
    EXPECT_EQ(position(), u"【2/12】刘堃 2 <>"_s);
    EXPECT_EQ(text("Label_w3") + text("Text_w3"), u"出生年月：1966.08.30"_s);
    EXPECT_EQ(pictureIn("Image1"), photo);
    // The record is for reading only, so the typed x must leave 高中 unchanged.
    type("Text_w4", u"x");
    EXPECT_EQ(text("Text_w4"), u"高中"_s);
    screenshot("browse-record");

    doubleClick("Image1");
    EXPECT_EQ(pictureIn("Image2"), photo);
    screenshot("browse-enlarged");
    // Row 11 is the twelfth employee. Moving there must not close the enlarged picture; only the
    // double click on it does.
    clickRow("List1", 11);
    EXPECT_EQ(position(), u"【12/12】徐华 12 <-"_s);
    EXPECT_TRUE(isVisible("Image2"));
    doubleClick("Image2");
    EXPECT_FALSE(isVisible("Image2"));
    click("Container1/Command1");
    EXPECT_EQ(position(), u"【11/12】陈洋超 11 <>"_s);
}

TEST_F(Frame, ALongValueIsReadWholeInTheListAndTheRecord)
{
    expectLongValuesWhole<BrowseScreen>("browse-long-values");
}

TEST_F(Frame, ALongValueIsReadWholeInTheListAndTheRecordOfTheConditions)
{
    expectLongValuesWhole<browse::ConditionScreen>("browse-conditions-long-values");
}

TEST_F(Frame, OnASmallDisplayTheRecordGoesTwoSlotsARowAndALongNameWraps)
{
    const QString& name = longChineseItem;
    const QString unit = u"黑龙江省佳木斯市友谊县友谊镇兴隆工业园区第二十四号厂第四车间"_s;
    useSample();
    addItems({store::itemColumn(name, ItemKind::Text)});
    addEmployee(u"2026000001", u"欧阳娜仁其木格",
                {{u"工作单位", unit}, {u"身份证号码", u"419003196505120000"}, {name, u"甲级"}});
    // The size is set before the screen opens, so that the screen is laid out for the small
    // display.
    workspace().resize(1024, 640);
    open<browse::ConditionScreen>();
    clickRow("List1", 12);
    screenshot("browse-small-long-names");

    // 姓名 stands under 员工编号, beside the photo.
    EXPECT_EQ(find("Text1")->x(), find("Text19")->x());
    ASSERT_EQ(text("Text_w11"), unit);
    for (const char* box : {"Text19", "Text1", "Text_w5", "Text_w11", "Text_wz1"})
        EXPECT_EQ(faultInShownValue(find<ui::TextBox>(box)), QString()) << box;
    const auto* caption = find<QLabel>("Label_zdy1");
    EXPECT_EQ(caption->text(), name + u'：');
    // The height the wrapped text needs at this width must not exceed the height of the label.
    EXPECT_LE(caption->heightForWidth(caption->width()), caption->height());
    // A label narrower than a third of the name has to break it into more than three lines, so the
    // wrapping is really put to the test.
    EXPECT_LT(caption->width(), caption->fontMetrics().horizontalAdvance(name) / 3);
}

TEST_F(Frame, OpensOnNobodyButNotOnTwoWithOneKey)
{
    useNewFolder();
    open<BrowseScreen>();
    EXPECT_EQ(position(), u"【0/0】 0 --"_s);
    EXPECT_TRUE(isVisible("Edit4") && !isEnabled("Edit4"));
    screenshot("browse-empty");
    // Has to be closed here, because the last check expects that no screen is left after the two
    // refusals.
    closeScreen();

    addEmployee(u"1", u"张三");
    // The same number a second time makes both screens refuse to open, each with a message.
    addEmployee(u"1", u"张三");
    EXPECT_THAT(refusalOf([&] { open<BrowseScreen>(); }), HasText(u"请运行【重复资料整理】模块"_s));
    EXPECT_THAT(refusalOf([&] { open<browse::ConditionScreen>(); }), HasText(u"都相同的记录"_s));
    EXPECT_TRUE(workspace().screens().isEmpty());
}

TEST_F(Frame, ItemsBeyondTheFormLieBehindMore)
{
    useNewFolder();
    // Four memos and 28 text items still fit the form, so neither button for more is visible.
    addNumberedItems(u"多栏", ItemKind::Memo, 1, 4);
    addNumberedItems(u"项目", ItemKind::Text, 1, 28);
    auto* screen = open<BrowseScreen>();
    EXPECT_FALSE(isVisible("Command_gdzdy1") || isVisible("Command_dl1"));

    addNumberedItems(u"项目", ItemKind::Text, 29, 37);
    addNumberedItems(u"多栏", ItemKind::Memo, 5, 17);
    addEmployee(u"1", u"张三", {{u"项目28", u"甲"}, {u"项目29", u"乙"}, {u"多栏16", u"丙"}});
    // The items and the employee were added while the screen was open; choosing the node again
    // brings them into the record.
    clickNode(u"全部员工");
    EXPECT_EQ(text("Label_zdy12") + text("Text_wz12"), u"项目28：甲"_s);
    screenshot("browse-full");

    click("Command_gdzdy1");
    EXPECT_FALSE(isEnabled("Command_gdzdy1"));
    // The panel goes on with 项目29 in its first slot, so its eighth label is 项目36.
    EXPECT_EQ(text("Cont_gdzdy1/Text1") + text("Cont_gdzdy1/Label8"), u"乙项目36："_s);
    screenshot("browse-more-items");
    // Choosing a node closes the panel and enables its button again.
    clickNode(u"全部员工");
    EXPECT_TRUE(isEnabled("Command_gdzdy1") && !isVisible("Cont_gdzdy1"));

    click("Command_dl1");
    screenshot("browse-more-memos");
    // The memo panel starts at 多栏5, so its twelfth box holds 多栏16.
    EXPECT_EQ(text("Cont_dlzdy1/Edit12"), u"丙"_s);
    click("Command_dlfh1");
    EXPECT_FALSE(isVisible("Cont_dlzdy1"));

    const QString page = gbk::decode(browse::pageText(screen->selection().employees, 0, {}));
    // 多栏1 follows 项目36 directly and the text ends with 多栏16: 项目37 and 多栏17 lie past the last slots
    // and are left out.
    EXPECT_THAT(page, HasText(u"项目36：\r\n多栏1：\r\n"_s));
    EXPECT_TRUE(page.endsWith(u"多栏16：丙\r\n"));
}

TEST_F(Frame, PageTextReachesTheClipboardAndAFileNamedAfterTheEmployee)
{
    useNewFolder();
    addItems({store::itemColumn(u"简历", ItemKind::Memo), store::itemColumn(u"入职", ItemKind::Date),
              store::itemColumn(u"离职", ItemKind::Date)});
    // Values that the text has to tidy up: the slash in the name, the day without a leading zero,
    // and spaces around the memo.
    addEmployee(
        u"7", u"张/三",
        {{u"性别", u"男"}, {u"员工类别", u"在职"}, {u"入职", u"2014.10.8"}, {u"简历", u" 一\r\n二 "}});
    // The old layout is committed before the screen opens, and Text33 and Label16 are then hidden.
    store::Transaction transaction(store());
    store::Settings::markOldLayout(transaction);
    transaction.commit();
    auto* screen = open<BrowseScreen>();
    EXPECT_FALSE(isVisible("Text33") || isVisible("Label16"));

    screen->xsbjwj1();
    // 2014.10.8 becomes 2014.10.08 and the memo loses its outer spaces, while the empty 民族 and 离职
    // keep their captions.
    EXPECT_EQ(desk.clipboard,
              u"员工基本信息表（浏览条件：全部员工）\r\n员工类别：在职\r\n员工编号：7\r\n姓名：张/三\r\n"
              "性别：男\r\n民族：\r\n入职：2014.10.08\r\n离职：\r\n简历：一\r\n二\r\n"_s);
    // A slash cannot stand in a file name, so it becomes the full-width ／ there, while the text
    // keeps the plain one.
    EXPECT_EQ(imageOf(root())[u"【张／三】基本资料.TXT"_s], gbk::encode(desk.clipboard));
}

TEST_F(Frame, ScreensKeepTheirOwnSelectionsAndTheLastToCloseLeavesItsOwnOnDisk)
{
    // Reads the table anew at each call. The first row holds the column names and is skipped; the
    // name is the second column.
    const auto namesOnDisk = [&] {
        QStringList names;
        for (const QStringList& row : dbfread(store().path(store::tables::qirn_llzk.tableFile())).sliced(1))
            names.append(row[1]);
        return names;
    };
    useSample();
    open<BrowseScreen>();
    clickNode(u"按员工的最高学历/硕士研究生");
    open<browse::ConditionScreen>();
    open<browse::SlideshowScreen>();
    addEmployee(u"13", u"新人", {{u"学历", u"硕士研究生"}});
    closeScreen();
    // There are 13 employees by now, but the slideshow chose its 12 before the last one was added.
    EXPECT_EQ(namesOnDisk().size(), 12);
    closeScreen();

    click("Container1/Command2");
    // The first screen still has its own two people, without 新人, although two others were opened
    // and closed above it.
    EXPECT_EQ(position(), u"【2/2】徐华 2 <-"_s);
    closeScreen();
    EXPECT_EQ(namesOnDisk(), (QStringList{u"胡明超"_s, u"徐华"_s}));
}

TEST(PerRecordPrintTip, DescribesTheLayoutCode)
{
    EXPECT_EQ(browse::perRecordPrintTip(u"A2842"_s),
              u"逐个打印（类型：A4纸、28个单栏、4个多栏、2寸图像大小）"_s);
    EXPECT_EQ(browse::perRecordPrintTip(u"B280M"_s),
              u"逐个打印（类型：B5纸、28个单栏、无多栏、默认图像大小）"_s);
    // This code gets the bare tip without any description.
    EXPECT_EQ(browse::perRecordPrintTip(u"B284M"_s), u"逐个打印"_s);
}

} // namespace
} // namespace tolvenar::test
