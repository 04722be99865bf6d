/*
 * Drives the main window by keyboard through real message boxes and checks where the focus is
 * afterwards, which screens are still open and what the store still holds. A test first arms
 * willAnswer(), then presses the key that brings up the box, and last collects the box's text with
 * answered(). The answer has to be armed beforehand, because it is given by a timer that ticks
 * while the box is up. key(), keys() and focused() let the window settle before they look for the
 * focus.
 */
#include "docreg/register.h"
#include "docreg/tables.h"
#include "support/main_window_fixture.h"
#include "ui/dialog_desk.h"
#include "ui/message_box.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>

namespace tolvenar::test {
namespace {

/// Outlives the main window, which may still tell something while it closes.
struct WithRealDesk {
    // Bases are built in the order they are listed and destroyed in reverse, so the fixture below
    // must name this one first. As a member of the fixture itself, the desk would be destroyed
    // before MainWindowTest is.
    ui::DialogDesk realDesk;
};

/// The real message boxes over the real main window, answered and followed by the keyboard alone: keys go
/// where the window system sends them, to the control with the focus in the active window, or nowhere.
class KeyboardAfterMessage : public WithRealDesk, public MainWindowTest {
protected:
    void SetUp() override { useSample(); }

    void launchWithRealDesk()
    {
        auto made = std::make_unique<app::MainWindow>(store(), realDesk);
        // Taken now, since `made` is empty once it has been moved into useWindow().
        window = made.get();
        realDesk.setWindow(window);
        window->open();
        window->resize(windowSize);
        useWindow(std::move(made));
        settle();
    }

    /// Answers the next message box with a key, once it has the keyboard.
    void willAnswer(Qt::Key key)
    {
        // Looks every 10 ms until a message box is the active modal widget. One call answers one
        // box; if none comes, the timer stays armed and would answer a later one.
        auto* waiting = new QTimer(window);
        waiting->callOnTimeout([this, waiting, key] {
            auto* box = qobject_cast<ui::MessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            waiting->deleteLater();
            // Waiting for the window runs the event loop, where a timer still ticking would answer
            // the same box again. It is deleted later because this is its own callback.
            waiting->stop();
            EXPECT_TRUE(QTest::qWaitForWindowActive(box));
            // Read before the key, which may close the box. Texts add up until answered() takes
            // them.
            answered_ += box->text();
            QTest::keyClick(box->focusWidget(), key);
        });
        waiting->start(10);
    }
    // Empties the store of texts, so that a later check cannot pass on an earlier box.
    QString answered() { return std::exchange(answered_, {}); }

    /// As the keyboard does.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        settle();
        // With no control focused, the active window gets the key, and its shortcuts can still
        // answer.
        QWidget* target =
            QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        if (!target)
            throw Failure(u"no window has the keyboard"_s);
        QTest::keyClick(target, key, modifiers);
        settle();
    }
    void keys(const QString& text)
    {
        settle();
        if (!QApplication::focusWidget())
            throw Failure(u"no control has the keyboard"_s);
        QTest::keyClicks(QApplication::focusWidget(), text);
        settle();
    }

    /// The object name of the control with the focus, or of the combo box whose line it is.
    QString focused()
    {
        settle();
        QWidget* control = QApplication::focusWidget();
        // In an editable combo box the inner line has the focus, but the tests know the box by its
        // name.
        if (control && qobject_cast<QComboBox*>(control->parentWidget()))
            control = control->parentWidget();
        // Empty both when nothing has the focus and when the control has no name.
        return control ? control->objectName() : QString();
    }

    qsizetype openScreens() { return workspace().subWindowList().size(); }

    /// Presses 删除 for the first employee of the delete screen by keyboard, and answers with `answer`.
    void askToDeleteTheFirstEmployee(Qt::Key answer)
    {
        choose("shanquxs");
        showPage(u"选择删除");
        clickRow("employees", 0);
        find("delete")->setFocus(Qt::TabFocusReason);
        willAnswer(answer);
        key(Qt::Key_Space);
        // Also proves that the question came. Whether anything was deleted is left to the caller
        // to check.
        EXPECT_THAT(answered().toStdString(), testing::StartsWith("您确定要删除"));
    }

private:
    QString answered_;
};

TEST_F(KeyboardAfterMessage, TheKeysGoOnWhereTheyWereAndTheScreenInFrontCloses)
{
    launchWithRealDesk();
    choose("zhuijiaxs");
    ASSERT_EQ(focused(), u"Combo1"_s);
    // Empties the box, whatever it held, so that the step at Command1 is refused.
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_Delete);
    key(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(focused(), u"Command1"_s);
    willAnswer(Qt::Key_Return);
    key(Qt::Key_Return);
    EXPECT_EQ(answered(), u"【员工编号】和【员工姓名】不能为空！"_s);
    EXPECT_EQ(focused(), u"Command1"_s);
    screenshot("keyboard-add-after-refusal");
    key(Qt::Key_Tab);
    EXPECT_TRUE(showsFocus("Combo1"));
    keys(u"A-17"_s);
    EXPECT_EQ(text("Combo1"), u"A-17"_s);
    key(Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(openScreens(), 0);

    askToDeleteTheFirstEmployee(Qt::Key_Escape);
    EXPECT_EQ(focused(), u"delete"_s);
    key(Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(openScreens(), 0);
}

TEST_F(KeyboardAfterMessage, EitherCloseKeyClosesTheScreenInFrontWhereverTheFocusIs)
{
    launchWithRealDesk();
    for (const Qt::Key close : {Qt::Key_W, Qt::Key_F4}) {
        choose("zhuijiaxs");
        choose("shanquxs");
        // The first close key is thus sent to the window and not to a control; the second, further
        // down, goes to a control that is given the focus.
        QApplication::focusWidget()->clearFocus();
        key(close, Qt::ControlModifier);
        EXPECT_EQ(openScreens(), 1) << close;
        EXPECT_EQ(workspace().activeSubWindow()->windowTitle(), u"编辑资料"_s);
        window->findChild<QWidget*>("Cont_shrts")->setFocus();
        key(close, Qt::ControlModifier);
        // Each round ends with no screen open, so that the next key again starts from two.
        EXPECT_EQ(openScreens(), 0) << close;
    }
}

TEST_F(KeyboardAfterMessage, AfterTheRegistersNoTwoClosesCloseBothScreens)
{
    using docreg::Kind;
    // The register needs a row for the click on List1 below.
    docreg::prepareTables(store());
    docreg::registerDocument(
        store(),
        {Kind::Incoming, {{docreg::describe(Kind::Incoming).keyColumn, u"1"_s}, {u"文件标题"_s, u"甲"_s}}});
    launchWithRealDesk();
    choose("zhuijiaxs");
    choose("Morvane");
    click("incoming");
    clickRow("List1", 0);
    ASSERT_EQ(openScreens(), 2);
    find("Cmd_xc1")->setFocus(Qt::TabFocusReason);
    willAnswer(Qt::Key_Escape);
    key(Qt::Key_Space);
    EXPECT_THAT(answered().toStdString(), testing::StartsWith("您确定要删除"));
    // Which control gets the focus is left open here, but it must be one with a name.
    EXPECT_FALSE(focused().isEmpty());
    key(Qt::Key_F4, Qt::ControlModifier);
    // The register has closed, and the keyboard is back in the screen that was opened before it.
    EXPECT_EQ(focused(), u"Combo1"_s);
    key(Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(openScreens(), 0);
}

TEST_F(KeyboardAfterMessage, EnterAtAQuestionThatDeletesDeletesNothing)
{
    using docreg::Kind;
    docreg::prepareTables(store());
    docreg::registerDocument(
        store(),
        {Kind::Incoming, {{docreg::describe(Kind::Incoming).keyColumn, u"1"_s}, {u"文件标题"_s, u"甲"_s}}});
    const int employees = store().employees().rowCount();
    launchWithRealDesk();

    // Return is the main key and Enter the one on the keypad; each is tried at one of the two
    // questions.
    askToDeleteTheFirstEmployee(Qt::Key_Return);
    EXPECT_EQ(store().employees().rowCount(), employees);

    choose("Morvane");
    click("incoming");
    clickRow("List1", 0);
    find("Cmd_xc1")->setFocus(Qt::TabFocusReason);
    willAnswer(Qt::Key_Enter);
    key(Qt::Key_Space);
    EXPECT_THAT(answered().toStdString(), testing::StartsWith("您确定要删除"));
    // The count would also be 1 had no question come up, which is why its text is checked first.
    EXPECT_EQ(docreg::readRegister(store(), Kind::Incoming).rowCount(), 1);
}

} // namespace
} // namespace tolvenar::test
