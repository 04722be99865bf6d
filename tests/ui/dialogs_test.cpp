/*
 * Drives the print preview and the question dialogs through real modal windows. Such a dialog
 * blocks its caller, so each test first queues its clicks or keys with inNextDialog and only then
 * makes the call that opens the dialog. The preview reports to a ScriptedDesk that is told
 * beforehand which notices to expect, while the other tests check what a real DialogDesk returns.
 */
#include "print/document.h"
#include "support/full_disk.h"
#include "support/scripted_desk.h"
#include "support/store_fixture.h"
#include "ui/dialog_desk.h"
#include "ui/page_view.h"
#include "ui/print_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

namespace tolvenar::test {
namespace {

using PrintPreview = StoreTest;
using Dialogs = StoreTest;

/// Runs `step` on the next modal dialog, once that is open.
void inNextDialog(const std::function<void(QDialog*)>& step)
{
    // The zero timer fires inside the dialog's own event loop, while the caller is blocked. The
    // step is copied because this function has returned by then.
    QTimer::singleShot(0, [step] { step(qobject_cast<QDialog*>(QApplication::activeModalWidget())); });
}

TEST_F(PrintPreview, TurnsPagesAndStaysOpenUntilThePdfIsWritten)
{
    // Each part prints its own index, so the page texts 0, 1, 2 prove both the number and the
    // order of pages.
    const print::Document document(u"three", u"三页"_s, print::b5, 3,
                                   [](print::Flow& flow, int part) { flow.text(QString::number(part)); });
    ScriptedDesk desk;
    inNextDialog([&](QDialog* preview) {
        const auto click = [&](const char* name) { preview->findChild<QAbstractButton*>(name)->click(); };
        // The file chooser blocks inside the click on savePdf, so its answer and the expected
        // notice are prepared before it.
        const auto saveAs = [&](const QString& path, QStringView notice) {
            inNextDialog([&](QDialog* chooser) {
                chooser->findChild<QLineEdit*>("fileNameEdit")->setText(path);
                chooser->accept();
            });
            desk.willBeTold(notice);
            click("savePdf");
        };
        click("last");
        click("previous");
        EXPECT_EQ(preview->findChild<ui::PageView*>()->currentPage(), 1);
        preview->findChild<ui::PageView*>()->showPage(2);
        // The view counts pages from 0 and the spin box from 1, so page 2 reads as 3.
        EXPECT_EQ(preview->findChild<QSpinBox*>()->value(), 3);

        {
            const FullDisk full(1000);
            saveAs(outside() + u"/out"_s, u"磁盘空间不足");
        }
        // A save that fails leaves no partial file behind and keeps the preview open for another
        // try.
        EXPECT_TRUE(imageOf(outside()).empty());
        EXPECT_TRUE(preview->isVisible());
        saveAs(outside() + u"/out"_s, u"PDF文件形成完毕！");
        EXPECT_FALSE(preview->isVisible());
        preview->close();
    });
    ui::previewPrint(document, desk, nullptr);
    EXPECT_EQ(readPdf(outside() + u"/out.pdf"_s).pages, (QStringList{u"0"_s, u"1"_s, u"2"_s}));
}

TEST_F(Dialogs, EnterTakesWhatWasTypedAndEscapeCancels)
{
    ui::DialogDesk desk;
    const auto willType = [](const QString& text, Qt::Key key) {
        inNextDialog([=](QDialog* dialog) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
            QTest::keyClicks(dialog->focusWidget(), text);
            QTest::keyClick(dialog->focusWidget(), key);
        });
    };
    willType(u"typed"_s, Qt::Key_Return);
    EXPECT_EQ(desk.askText({}, {}, u"proposed"_s), u"typed"_s);
    willType(u"typed"_s, Qt::Key_Escape);
    // Cancelling gives no value at all, whatever was typed, which keeps it apart from an empty
    // answer.
    EXPECT_EQ(desk.askText({}, {}, {}), std::nullopt);
    willType(outside() + u'/', Qt::Key_Return);
    EXPECT_EQ(desk.chooseWorkbookFolder(), outside());
    willType({}, Qt::Key_Escape);
    EXPECT_EQ(desk.chooseWorkbookFolder(), QString());
}

TEST_F(Dialogs, EnterGoesOnAtAQuestionThatOnlyGoesOnAndSaysNoWhereYesWouldLoseData)
{
    ui::DialogDesk desk;
    const auto willPress = [](int key) {
        inNextDialog([=](QDialog* dialog) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
            // Sent as the window system sends it: Qt's test keys know no line feed.
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                // A line feed is no Qt::Key value, so the event carries the bare character code
                // and the character as its text.
                QKeyEvent event(type, key, Qt::NoModifier, key == '\n' ? u"\n"_s : QString());
                QApplication::sendEvent(dialog->focusWidget(), &event);
            }
        });
    };
    // A scanner ends its line with a line feed, which counts as Enter.
    for (const int enter : {int(Qt::Key_Return), int(Qt::Key_Enter), int('\n')}) {
        SCOPED_TRACE(int(enter));
        willPress(enter);
        EXPECT_TRUE(desk.confirm(Title::Gentle, u"您确定将该文件资料进行打印吗？"_s));
        willPress(enter);
        EXPECT_FALSE(desk.confirmLoss(Title::Special, u"您确定要删除吗？"_s));
    }
    willPress(Qt::Key_Escape);
    EXPECT_FALSE(desk.confirm(Title::Gentle, u"您确定将该文件资料进行打印吗？"_s));
}

} // namespace
} // namespace tolvenar::test
