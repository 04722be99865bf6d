#include "support/screen_fixture.h"
#include "ui/boxes.h"
#include "ui/date_boxes.h"
#include "ui/edit_menu.h"
#include "ui/list_view.h"
#include "ui/overlays.h"

#include <QApplication>
#include <QClipboard>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>

namespace tolvenar::test {
namespace {

using namespace ui;

class SampleScreen : public Screen {
public:
    SampleScreen(const Context& context, QSize size = {}) : Screen(context, "sample", u"样例")
    {
        setBody(Column{
            Form{
                {u"文本：", new TextBox("text", 7)},
                {u"日期：", Row{new DatePicker("date", {2026, 3, 31}), stretch}},
                {u"下拉：", (new ComboBox("combo", 60, {u"ABC"_s}))->learning()},
            },
            card(memo),
            list,
            Row{button(u"拒绝", "refuse", [] { throw Refusal(u"不行"_s); }),
                button(u"出错", "fail", [] { throw std::bad_alloc(); })},
        });
        setPreferredSize(size.width(), size.height());
        expireWithLayout();
    }

    MemoBox* memo = new MemoBox("memo");
    ListView* list = new ListView("list", {u"编号"_s, u"姓名"_s});
};

class Kit : public ScreenTest {
protected:
    void SetUp() override
    {
        useSample();
        screen = open<SampleScreen>();
    }

    SampleScreen* screen = nullptr;
};

TEST_F(Kit, ARefusalIsShownAndAnythingElseEndsTheProgram)
{
    desk.willBeTold(u"不行");
    click("refuse");
    EXPECT_FALSE(desk.exitCode);
    desk.willBeTold(u"运行出现错误");
    click("fail");
    EXPECT_EQ(desk.exitCode, EXIT_FAILURE);
}

TEST_F(Kit, TextStopsAtTheLimitBetweenCharacters)
{
    type("text", u"欧阳小明");
    EXPECT_EQ(text("text"), u"欧阳小"_s);

    type("text", u"abc");
    press(Qt::Key_Home);
    QApplication::clipboard()->setText(u"一二三"_s);
    const std::unique_ptr<QMenu> menu(bjykjcd(find<TextBox>("text")));
    menu->actions().first()->trigger();
    EXPECT_EQ(text("text"), u"一二abc"_s);
}

TEST_F(Kit, AnInputMethodMayComposeBeyondTheLimit)
{
    type("text", u"欧阳");
    QInputMethodEvent composing(u"xiaoming"_s, {});
    QApplication::sendEvent(find("text"), &composing);
    QInputMethodEvent done;
    done.setCommitString(u"晓"_s);
    QApplication::sendEvent(find("text"), &done);
    EXPECT_EQ(text("text"), u"欧阳晓"_s);
}

TEST_F(Kit, TabFollowsTheFormAndDatesCanBeTypedStraightThrough)
{
    ASSERT_TRUE(find("text")->hasFocus());
    const std::pair<const char*, QDate> cases[] = {
        {"19800212", {1980, 2, 12}}, {"1980.2.12", {1980, 2, 12}},   {"1984-02-29", {1984, 2, 29}},
        {"1990/1/3", {1990, 1, 3}},  {"2001.12.31", {2001, 12, 31}}, {"19991130", {1999, 11, 30}}};
    for (const auto& [typed, date] : cases) {
        find<DatePicker>("date")->setDate({2026, 3, 31});
        find("text")->setFocus();
        press(Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(typed));
        press(Qt::Key_Tab);
        EXPECT_EQ(find<DatePicker>("date")->date(), date) << typed;
    }
    for (const char* name : {"combo", "memo", "list", "refuse"}) {
        EXPECT_TRUE(find(name)->hasFocus()) << name;
        press(Qt::Key_Tab);
    }
}

TEST_F(Kit, ADropDownLearnsWhatWasTypedAsItWasTyped)
{
    type("combo", u"abc");
    press(Qt::Key_Tab);
    EXPECT_EQ(text("combo"), u"abc"_s);
    EXPECT_EQ(find<ComboBox>("combo")->choices(), (QStringList{u"ABC"_s, u"abc"_s}));
}

TEST_F(Kit, AnUntouchedMemoKeepsItsLineEnds)
{
    screen->memo->setValue(u"一\r二\n三"_s);
    EXPECT_EQ(screen->memo->value(), u"一\r二\n三"_s);
    type("memo", u"一\n二");
    EXPECT_EQ(screen->memo->value(), u"一\r\n二"_s);
}

TEST_F(Kit, AnOverlayGivesTheFocusBack)
{
    auto* overlay = new Overlay(screen, "overlay");
    fill(overlay, new TextBox("inside"));
    type("combo", u"甲");
    overlay->show();
    type("inside", u"乙");
    overlay->hide();
    EXPECT_TRUE(find("combo")->hasFocus());
}

TEST_F(Kit, AScreenOpensCentredWithinItsRoomAndLocksWhenTheItemsChange)
{
    screen->list->setRows(store().employees(), {3, 1}, {0, 1});
    clickRow("list", 1);
    EXPECT_EQ(screen->list->text(*screen->list->chosenRow(), 1), u"刘堃"_s);
    screenshot("kit");
    const QRect room = workspace().viewport()->rect();
    EXPECT_LE((workspace().activeSubWindow()->geometry().center() - room.center()).manhattanLength(), 2);
    open<SampleScreen>(QSize(3000, 3000));
    EXPECT_EQ(workspace().activeSubWindow()->geometry(), room);

    addItems({store::itemColumn(u"爱好", store::ItemKind::Text)});
    EXPECT_FALSE(isEnabled("refuse"));
    click("closeExpired");
    EXPECT_EQ(workspace().screens().size(), 1);
}

} // namespace
} // namespace tolvenar::test
