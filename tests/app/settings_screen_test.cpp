/*
 * Works the settings screen page by page and checks each change in up to three places: the box on
 * the screen, the settings object and the record on the disk. Questions and notices are announced
 * to the desk in the order in which they will come, ahead of the click that raises them. The check
 * of an old password runs on a worker thread, so finishChecks() has to come between typing it and
 * looking at the boxes that depend on it.
 */
#include "app/media.h"
#include "app/settings_screen.h"
#include "support/full_disk.h"
#include "support/main_window_fixture.h"
#include "support/readers.h"
#include "ui/boxes.h"

#include <QApplication>
#include <QTest>
#include <QThreadPool>

namespace tolvenar::test {
namespace {

class SettingsScreen : public MainWindowTest {
protected:
    void openSettings() { open<app::SettingsScreen>(); }
    bool isTicked(const char* name) { return find<QCheckBox>(name)->isChecked(); }
    bool isLocked(const char* name) { return find<QLineEdit>(name)->isReadOnly(); }
    // Reads the table file itself rather than asking the settings, so it shows what has really
    // been written. The fields are joined with bars and an empty field leaves two bars side by
    // side: seven fields give six bars. Record 1 holds the unit's data.
    QString storedRecord(int record)
    {
        return dbfread(store().path(store::tables::gxhshezhi.tableFile()))[record].join(u'|');
    }
};

TEST_F(SettingsScreen, UnitDataAndSwitchesReachTheDiskAndTheMainWindow)
{
    useSample();
    launch();
    choose("gxhshezhi");
    EXPECT_TRUE(find("unitName")->hasFocus());
    type("unitAddress", u" 建设路1号 ");
    // Answering no must leave the stored address as it was, which is empty.
    desk.willAnswerNo(u"您想修改原来的设置吗？");
    click("saveUnit");
    EXPECT_EQ(settings().unit().address, QString());

    // Before the question: the desk fails on one that is not announced.
    const std::pair<const char*, QStringView> boxes[] = {{"unitName", u"【使用单位】"},
                                                         {"unitAddress", u"【单位地址】"},
                                                         {"unitTelephone", u"【联系电话】"},
                                                         {"operatorName", u"【操作者姓名】"},
                                                         {"introduction", u"【一句话介绍】"}};
    const QString unitBefore = storedRecord(1);
    // Each box in turn gets a character that GBK lacks, after one that it has, so the refusal must
    // name both the box and the second character. The old text is put back afterwards; otherwise
    // the next round would be refused for the wrong box.
    for (const auto& [box, where] : boxes) {
        const QString kept = text(box);
        type(box, kept + u"刘䶮"_s);
        desk.willBeTold(
            u"对不起，%1中的字符【䶮】(U+4DAE)不在本系统使用的GBK字库中，无法保存！"_s.arg(where));
        click("saveUnit");
        type(box, kept);
    }
    EXPECT_EQ(storedRecord(1), unitBefore);
    // This name can be written in GBK, so the same click now gets as far as the question and the
    // notice.
    type("operatorName", u"刘堃");
    desk.willAnswerYes(u"您想修改原来的设置吗？");
    desk.willBeTold(u"个性化设置修改完成！");
    click("saveUnit");
    click("birthdays");
    click("maximised");
    EXPECT_EQ(text("birthdays") + text("maximised"), u"不需要最大化"_s);
    screenshot("settings-use");

    // The main window takes up the address and its maximised state after the screen has closed.
    // The address was typed with blanks around it and is expected without them.
    closeScreen();
    EXPECT_EQ(text("panel4"), u"建设路1号"_s);
    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ(storedRecord(1), u"示例机械厂|建设路1号||刘堃|||"_s);
    EXPECT_EQ(storedRecord(2), u"不需要||||||"_s);
    EXPECT_EQ(storedRecord(3), u"工作岗位||||最大化||"_s);
}

TEST_F(SettingsScreen, WhatItOffersFollowsTheItems)
{
    useNewFolder();
    addItems({store::itemColumn(u"工种", store::ItemKind::Text),
              store::itemColumn(u"入职", store::ItemKind::Date)});
    openSettings();
    // Neither item of this folder is a birthday, so the reminder can't be switched on, and both
    // settings read as off.
    EXPECT_FALSE(isEnabled("birthdays") || settings().birthdayReminder() || settings().sfylg_jlbl1());
    // Only the text item is offered as a post; the date item is not.
    EXPECT_EQ(find<ui::ChoiceBox>("postItem")->choices(), QStringList{u"工种"_s});

    desk.willAnswerNo(u"【工种】");
    pick("postItem", u"工种");
    // Joined, the two are empty only if both are: after a no, neither the box nor the setting may
    // keep the choice.
    EXPECT_EQ(text("postItem") + settings().postItem(), QString());
    desk.willAnswerYes(u"【工种】");
    desk.willBeTold(u"设定的项目是【工种】。");
    pick("postItem", u"工种");
    EXPECT_EQ(settings().postItem(), u"工种"_s);
}

TEST_F(SettingsScreen, ChangingThePasswordTakesTheOldOne)
{
    useSample();
    setClearPassword(u"old");
    openSettings();
    showPage(u"登录设置");
    EXPECT_TRUE(isLocked("oldPassword"));
    click("passwordWanted");
    type("oldPassword", u"old");
    // The new boxes stay locked until the old password has been found right, so the check has to
    // finish before anything is typed into them.
    finishChecks();
    type("newPassword", u"new");
    type("newPasswordAgain", u"nwe");
    desk.willAnswerYes(u"保存到系统中吗");
    click("savePassword");
    // The two new passwords differ, and saying yes to the question does not get them saved.
    EXPECT_THAT(desk.flashes.value(0), HasText(u"不一致"_s));

    type("newPasswordAgain", u"new");
    // A wrong old password locks the new boxes again, although they are already filled, and saving
    // then leaves the stored password alone.
    type("oldPassword", u"wrong");
    finishChecks();
    EXPECT_TRUE(isLocked("newPassword"));
    desk.willAnswerYes(u"保存到系统中吗");
    desk.willBeTold(u"您没有进行登录密码设置！");
    click("savePassword");
    EXPECT_TRUE(settings().checkPassword(u"old"_s));

    type("oldPassword", u"old");
    finishChecks();
    desk.willAnswerYes(u"保存到系统中吗");
    desk.willBeTold(u"登录密码设置完成！");
    click("savePassword");
    EXPECT_TRUE(settings().checkPassword(u"new"_s));

    // Taking the password away works at once, with no question announced.
    click("passwordUnwanted");
    EXPECT_FALSE(settings().hasPassword());
    EXPECT_EQ(text("passwordState"), u"说明：当前登录【不需要】密码"_s);
}

// Keys come one by one, with the program running between them, and each asks for the check anew.
TEST_F(SettingsScreen, TheOldPasswordTypedKeyByKeyOpensTheNewBoxesOnceChecked)
{
    useSample();
    setQuickPassword(u"k3y"_s);
    openSettings();
    showPage(u"登录设置");
    click("passwordWanted");
    EXPECT_TRUE(find("oldPassword")->hasFocus());
    // "k" and "k3" are wrong passwords, so the new boxes are still locked at the start of every
    // round. They open only after the third key, when "k3y" has been checked.
    for (const Qt::Key key : {Qt::Key_K, Qt::Key_3, Qt::Key_Y}) {
        EXPECT_TRUE(isLocked("newPassword"));
        QTest::keyClick(QApplication::focusWidget(), key);
        finishChecks();
    }
    EXPECT_FALSE(isLocked("newPassword") || isLocked("newPasswordAgain"));
    press(Qt::Key_Tab);
    EXPECT_TRUE(find("newPassword")->hasFocus());
    press(Qt::Key_Backtab);
    // Coming back with Backtab selects the whole text, so this one key empties the box. The lock
    // must fall at once, before any check has run.
    press(Qt::Key_Backspace);
    EXPECT_TRUE(isLocked("newPassword") && isLocked("newPasswordAgain"));
    finishChecks();

    // The answer for what the box held a moment ago comes after the box has changed, and counts for nothing.
    find<QLineEdit>("oldPassword")->insert(u"k3y"_s);
    // This lets the worker finish without running the event loop, so its yes for "k3y" is ready
    // but not yet delivered. The next two keys empty the box, and finishChecks() then brings the
    // late answer, which must not open the new boxes.
    QThreadPool::globalInstance()->waitForDone();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    finishChecks();
    EXPECT_TRUE(isLocked("newPassword"));
}

TEST_F(SettingsScreen, TheLoginPageListsTheOldPasswordLastAndStretchesThePreviewAsTheWindowDoes)
{
    useSample();
    openSettings();
    showPage(u"登录设置");
    // Positions are taken relative to the window, since boxes with different parents could not be
    // compared by their own y.
    const auto top = [this](const char* name) {
        return find(name)->mapTo(find(name)->window(), QPoint()).y();
    };
    EXPECT_LT(top("passwordWanted"), top("newPassword"));
    EXPECT_LT(top("newPassword"), top("newPasswordAgain"));
    EXPECT_LT(top("newPasswordAgain"), top("oldPassword"));
    EXPECT_LT(top("oldPassword"), top("savePassword"));

    // At eight to one the picture is far flatter than a usual window. If its proportions were
    // kept, bands would be left along the edges and the corners below would not be red.
    QImage wide(800, 100, QImage::Format_RGB32);
    wide.fill(Qt::red);
    const QString path = outside() + u"/wide.png"_s;
    ASSERT_TRUE(wide.save(path));
    desk.willChooseFile(path);
    desk.willBeTold(u"背景图片设置完毕！");
    click("chooseBackground");
    // Both points lie three pixels inside their corner: for a width of 200, x is 3 and 196, the
    // last column being 199.
    const QImage shown = find("backgroundPreview")->grab().toImage();
    for (const QPoint corner : {QPoint(3, 3), QPoint(shown.width() - 4, shown.height() - 4)})
        EXPECT_EQ(QColor(shown.pixel(corner)), QColor(Qt::red)) << corner.x();
    screenshot("settings-login-preview");
}

TEST_F(SettingsScreen, TheBackgroundChangesOnlyToAFileThatIsThere)
{
    useSample();
    openSettings();
    showPage(u"登录设置");
    // The pictures have not been laid down yet, so there is no default file to go back to.
    desk.willBeTold(u"默认的背景图片已不存在！");
    click("defaultBackground");
    // An empty path is what a cancelled file choice gives; the background stays as it is.
    desk.willChooseFile({});
    desk.willBeTold(u"背景图片保持不变");
    click("chooseBackground");
    EXPECT_EQ(settings().background(), QString());

    app::layDownMedia(store());
    desk.willChooseFile(store().photos().placeholder());
    desk.willBeTold(u"背景图片设置完毕！");
    click("chooseBackground");
    EXPECT_EQ(settings().background(), store().photos().placeholder());
    click("defaultBackground");
    // The default is stored relative to the program's folder and with a backslash. The bars on
    // both sides make sure that the field holds nothing else.
    EXPECT_THAT(storedRecord(1), HasText(u"|Images\\qirnbjtu1.jpg|"_s));
    screenshot("settings-login");
}

TEST_F(SettingsScreen, NoBoxShowsWhatTheDiskRefused)
{
    useSample();
    app::layDownMedia(store());
    setClearPassword(u"old");
    openSettings();
    const std::pair<QStringView, const char*> boxes[] = {
        {u"使用设置", "maximised"},
        {u"登录设置", "passwordUnwanted"},
        {u"登录设置", "defaultBackground"},
        {u"打印设置", "A2621"},
    };
    for (const auto& [page, box] : boxes) {
        showPage(page);
        desk.willBeTold(u"对不起");
        {
            // The disk is full for this one click and has room again when the block ends, before
            // the next page is opened.
            const FullDisk full(0);
            click(box);
        }
        // None of these boxes was ticked before. After the refusal it must not look chosen, since
        // nothing was stored.
        EXPECT_FALSE(isTicked(box)) << box;
    }
    EXPECT_TRUE(isTicked("A284M"));
}

TEST_F(SettingsScreen, UntickingALayoutFallsBackToItsPapersDefault)
{
    useSample();
    addItems({store::itemColumn(u"第五个多栏", store::ItemKind::Memo)});
    openSettings();
    showPage(u"打印设置");
    click("A2621");
    click("noSecondSheet");
    screenshot("settings-print");
    // Choosing one layout for the paper unticks the other.
    EXPECT_FALSE(isTicked("A284M"));
    EXPECT_EQ(storedRecord(2), u"||||A2621||需要"_s);

    showPage(u"单个打印B5纸张");
    // The first click ticks this layout and the second unticks it. No B5 layout is then chosen, so
    // the reopened screen shows the default B282M; the A2621 chosen earlier is gone as well.
    click("B2802");
    click("B2802");
    closeScreen();
    openSettings();
    EXPECT_TRUE(isTicked("B282M"));
    EXPECT_FALSE(isTicked("A2621"));
}

} // namespace
} // namespace tolvenar::test
