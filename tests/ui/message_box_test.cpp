/*
 * Drives the desk's modal dialogs by keyboard and checks that long texts stay on the screen, can
 * be read to the end and lead to the right answer. A desk call returns only after its box is
 * answered, so a test queues its checks first, through `inNextBox` or a timer of its own, and
 * makes the call afterwards. The event loop of the open box then runs the checks and the key that
 * closes it, and the test goes on with the result of the call.
 */
#include "support/store_fixture.h"
#include "ui/dialog_desk.h"
#include "ui/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>

namespace tolvenar::test {
namespace {

using MessageBoxes = StoreTest;

// Turns a rectangle into text for failure messages, such as "400×300 at 10,20".
std::string shown(const QRect& rect)
{
    return QString(u"%1×%2 at %3,%4"_s)
        .arg(rect.width())
        .arg(rect.height())
        .arg(rect.x())
        .arg(rect.y())
        .toStdString();
}

/// A notice of both lists full: ten cut values and ten cells that hold no date, each with the longest
/// names and values that a clerk can give.
QString tallNotice()
{
    // Without a space or hyphen this name offers no ordinary place to break a line, while the
    // Chinese one can be broken between characters. Alternating them by row puts both kinds into
    // both lists.
    const QString latinItem = u"QualificationAssessmentCommitteeReviewOpinionRecordABCDEFGHI"_s;
    const QString chineseItem = u"职工家庭主要成员及重要社会关系中的工作单位和职务名称备注"_s;
    const QString value(30, u'值');
    QStringList lines{u"Excel表格资料导入完毕！"_s,
                      u"其中有25项内容超出了项目的宽度，超出的部分已截去。前10项是："_s};
    // Rows count from 2 to 11, and even values of `row` take the Chinese name: C2 is Chinese, C3
    // is Latin.
    for (int row = 0; row < 10; ++row)
        lines.append(u"Excel表格C%1【%2】"_s.arg(row + 2).arg(row % 2 ? latinItem : chineseItem));
    lines.append(u"其中有12项日期项目的内容不是日期，没有导入。前10项是："_s);
    for (int row = 0; row < 10; ++row)
        lines.append(
            u"Excel表格D%1【%2】中的【%3】"_s.arg(row + 2).arg(row % 2 ? latinItem : chineseItem, value));
    return lines.join(u'\n');
}

/// Looks at the next message box once it has the keyboard, then answers it with `key`.
void inNextBox(const std::function<void(ui::MessageBox&)>& look, Qt::Key key)
{
    // The zero timer cannot fire before an event loop runs, which is the loop of the box opened
    // next. The captures are copies because this function has returned by then.
    QTimer::singleShot(0, [=] {
        auto* box = qobject_cast<ui::MessageBox*>(QApplication::activeModalWidget());
        // A failed ASSERT leaves just this lambda, so no key is sent and the test itself does not
        // stop here.
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowActive(box));
        look(*box);
        // The focus is asked for after `look`, which may have moved it: a Tab pressed there
        // decides which button this key reaches.
        QTest::keyClick(box->focusWidget(), key);
    });
}

TEST_F(MessageBoxes, ATallTextScrollsToItsEndWhileTheBoxAndItsButtonsStayOnTheScreen)
{
    ui::DialogDesk desk;
    const QString text = tallNotice();
    // Capturing `text` by reference is sound because both boxes are answered before the test
    // returns.
    const auto expectOnScreen = [&](ui::MessageBox& box) {
        const QRect screen = box.screen()->availableGeometry();
        EXPECT_TRUE(screen.contains(box.frameGeometry()))
            << shown(box.frameGeometry()) << " on " << shown(screen);
        for (auto* button : box.findChildren<QAbstractButton*>()) {
            const QRect where(button->mapToGlobal(QPoint()), button->size());
            EXPECT_TRUE(screen.contains(where)) << button->text().toStdString() << " at " << shown(where);
        }
        // From here on this name hides the function `shown`, so rectangles have to be printed
        // above this line.
        auto* shown = box.findChild<QTextEdit*>();
        // Wrapping must add no line breaks to the text, and nothing may be shortened.
        EXPECT_EQ(shown->toPlainText(), text);
        // The last line can be reached, and by the keyboard.
        QScrollBar* bar = shown->verticalScrollBar();
        // What can be scrolled plus what is visible has to cover the document: 900 pixels of text
        // in a viewport of 300 need a maximum of at least 600.
        EXPECT_GE(bar->maximum() + shown->viewport()->height(), int(shown->document()->size().height()));
        QTest::keyClick(box.focusWidget(), Qt::Key_End);
        EXPECT_EQ(bar->value(), bar->maximum());
    };
    inNextBox(expectOnScreen, Qt::Key_Return);
    desk.inform(Title::Plain, text);
    inNextBox(expectOnScreen, Qt::Key_Escape);
    // Escape counts as a refusal, so the question answers false.
    EXPECT_FALSE(desk.confirm(Title::Sincere, text));
}

TEST_F(MessageBoxes, TabGoesFromButtonToButtonAndALetterPressesItsButton)
{
    ui::DialogDesk desk;
    inNextBox(
        [](ui::MessageBox& box) {
            // The focus starts on No, so a Return pressed without thought does not confirm the
            // loss. After the Tab, the Return sent by `inNextBox` presses Yes.
            EXPECT_EQ(box.focusWidget(), box.button(QDialogButtonBox::No));
            QTest::keyClick(box.focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(box.focusWidget(), box.button(QDialogButtonBox::Yes));
        },
        Qt::Key_Return);
    EXPECT_TRUE(desk.confirmLoss(Title::Special, u"您确定要删除吗？"_s));
    inNextBox(
        [](ui::MessageBox& box) {
            QTest::keyClick(box.focusWidget(), Qt::Key_C, Qt::ControlModifier);
            EXPECT_EQ(QApplication::clipboard()->text(), u"您确定要删除吗？"_s);
        },
        Qt::Key_Y);
    // No Tab is sent this time: Y confirms although the focus was never moved to Yes.
    EXPECT_TRUE(desk.confirmLoss(Title::Special, u"您确定要删除吗？"_s));
}

TEST_F(MessageBoxes, AShortTextNeedsNoScrollBarAndALongNameBreaksOnlyWhereItMust)
{
    ui::DialogDesk desk;
    inNextBox(
        [](ui::MessageBox& box) {
            auto* shown = box.findChild<QTextEdit*>();
            EXPECT_FALSE(shown->verticalScrollBar()->isVisible());
            // The typed text stays on one line; only the name, longer than any line, is broken.
            const QTextBlock block = shown->document()->firstBlock();
            const QString typed = u"【1985.1O.15】"_s;
            const int at = int(block.text().indexOf(typed));
            // Compares the lines of the first and the last of the 12 characters, at `at` and `at +
            // 11`; equal numbers mean that no break falls between them.
            EXPECT_EQ(block.layout()->lineForTextPosition(at).lineNumber(),
                      block.layout()->lineForTextPosition(at + int(typed.size()) - 1).lineNumber());
            // An entry of a list goes on under its own text.
            const QTextLayout* entry = block.next().layout();
            // `lineAt(1)` below needs a second line, hence the ASSERT. The name is written twice
            // in the message to force one.
            ASSERT_GT(entry->lineCount(), 1);
            EXPECT_EQ(entry->lineAt(0).x(), 0);
            EXPECT_GT(entry->lineAt(1).x(), 0);
        },
        Qt::Key_Return);
    desk.exclaim(
        Title::Gentle,
        u"对不起，【QualificationAssessmentCommitteeReviewOpinionRecordABCDEFGHI】中的【1985.1O.15】不是日期，请按“2014.10.08”的样子输入！\n  职工家庭主要成员及重要社会关系中的工作单位和职务名称备注职工家庭主要成员及重要社会关系中的工作单位和职务名称备注"_s);
}

TEST_F(MessageBoxes, APromptThatNamesALongItemKeepsTheInputBoxOnTheScreen)
{
    ui::DialogDesk desk;
    // `inNextBox` accepts nothing but a `ui::MessageBox`, so this dialog is handled as a plain
    // widget. Escape makes `askText` return no value, which differs from an empty answer.
    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        const QRect screen = dialog->screen()->availableGeometry();
        EXPECT_TRUE(screen.contains(dialog->frameGeometry()))
            << shown(dialog->frameGeometry()) << " on " << shown(screen);
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
    });
    EXPECT_EQ(
        desk.askText(
            u"查询"_s,
            u"请输入员工的【QualificationAssessmentCommitteeReviewOpinionRecordABCDEFGHI】（可只输入月和日）："_s,
            {}),
        std::nullopt);
}

} // namespace
} // namespace tolvenar::test
