/*
 * Prints small documents through a scripted desk and checks what can be read back from the
 * printout. A callback fills a Flow with headings, forms, tables or text, Document breaks it into
 * pages, and printed() passes the result to the desk and returns it as a Pdf. Two tests need no
 * printer: one calls wrap() alone, the other asks the Document for its pages.
 */
#include "print/rendering.h"
#include "print/typesetting.h"
#include "support/scripted_desk.h"
#include "support/store_fixture.h"

#include <QImage>

namespace tolvenar::test {
namespace {

using namespace print;

class PageKit : public StoreTest {
protected:
    Pdf printed(const Document& document)
    {
        // Boxes must lie inside the body of their page; the 0.01 on each side absorbs rounding.
        for (int index = 0; index < document.pageCount(); ++index) {
            const QRectF body = document.paper().body().adjusted(-0.01, -0.01, 0.01, 0.01);
            for (const Page::Box& box : document.page(index).boxes)
                EXPECT_TRUE(body.contains(box.rect)) << "page " << index;
        }
        desk.willPrint(document.layout());
        desk.print(document);
        return desk.printouts.last().read();
    }

    ScriptedDesk desk;
};

TEST_F(PageKit, BreaksLinesByChineseRulesAndLosesNothing)
{
    const Font font;
    const double four = textWidth(u"一二三四", font);
    // Four characters fit, but the comma may not begin a line, so 四 moves down with it. The empty
    // line survives, and the final line break adds none.
    EXPECT_EQ(wrap(u"一二三四，五\r\n\r\n六\n"_s, font, four),
              (QStringList{u"一二三"_s, u"四，五"_s, {}, u"六"_s}));
    const QString digits(50, u'7');
    EXPECT_EQ(wrap(digits, font, four).join(QString()), digits);
    EXPECT_EQ(wrap(u"一二"_s, font, 0).size(), 2);
}

TEST_F(PageKit, FormShrinksAValueAndLetsALongOneRunOverThePages)
{
    const QString picture = outside() + u"/wide.jpg"_s;
    QImage image(1600, 1200, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    image.save(picture);

    const Pdf pdf = printed(Document(u"kit-form", u"登记表"_s, b5, [&](Flow& flow) {
        flow.heading(u"登记表"_s, u"单位：工人日报"_s, u"右侧"_s);
        // After a cell's content come the columns and then the rows it spans. In the second row,
        // caption 1 + value 2 + the photo reaching down 1 fill the four columns.
        flow.form(
            {20, 40, 64, 30},
            {{9,
              {caption(u"姓名"_s), value(QString(22, u'甲')), value({}), photo(picture, oneInchPhoto, 1, 2)}},
             {9, {caption(u"住址"_s), value(QString(200, u'乙'), 2)}},
             {20, {caption(u"经历"_s, 1, 2), prose(QString(3000, u'丙')), prose(QString(900, u'丁'), 2)}},
             {20, {prose(u"结尾"_s, 3)}}});
    }));
    EXPECT_EQ(pdf.paper, QSize(182, 257));
    EXPECT_EQ(pdf.photos, QList{QSize(25, 35)});
    ASSERT_GT(pdf.pages.size(), 2);
    for (const auto& [character, count] : {std::pair(u'甲', 22), {u'乙', 200}, {u'丙', 3000}, {u'丁', 900}})
        EXPECT_EQ(pdf.text().count(character), count);
    for (const QString& page : pdf.pages)
        EXPECT_THAT(page, testing::AllOf(HasText(u"登记表单位：工人日报右侧"_s), HasText(u"经历"_s)));
    EXPECT_THAT(pdf.pages.last(), HasText(u"结尾"_s));
}

TEST_F(PageKit, TableRepeatsItsHeadAndKeepsAnEntryTogether)
{
    const Pdf pdf = printed(Document(u"kit-table", u"名册"_s, a4.landscape(), [](Flow& flow) {
        flow.heading(u"名册"_s);
        flow.table({1, 3}, {{8, {caption(u"序号"_s), caption(u"内容"_s)}}}, 40, [](int index) {
            return Rows{{7, {value(u"[%1]"_s.arg(index), 1, 2), value(u"上"_s)}}, {7, {value(u"下"_s)}}};
        });
        flow.text(QString(3000, u'文'));
    }));
    EXPECT_EQ(pdf.paper, QSize(297, 210));
    for (const QString& page : pdf.pages) {
        // Pages that hold only the text after the table carry no head.
        EXPECT_EQ(page.contains(u"序号内容"), page.contains(u'['));
        // Equal counts on a page show that no entry was torn between its two rows.
        EXPECT_EQ(page.count(u'上'), page.count(u'下'));
    }
    EXPECT_EQ(pdf.text().count(u"]上下"), 40);
    EXPECT_EQ(pdf.text().count(u'文'), 3000);
    EXPECT_THAT(pdf.pages[1], HasText(u"第2页共%1页"_s.arg(pdf.pages.size())));
}

TEST_F(PageKit, PagesOfManyPartsComeInAnyOrder)
{
    const Document document(u"kit-parts", {}, a4, 3, [](Flow& flow, int part) {
        // The parts take one, two and one pages, so index 2 still belongs to part 1.
        flow.text(QString(part == 1 ? 3000 : 1, u"甲乙丙"[part]));
    });
    ASSERT_EQ(document.pageCount(), 4);
    for (const int index : {3, 0, 2, 1})
        EXPECT_EQ(document.page(index).lines.front().text.front(), u"甲乙乙丙"[index]);
}

} // namespace
} // namespace tolvenar::test
