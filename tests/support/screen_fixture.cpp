/*
 * Drives the widgets of one window with synthetic mouse, key and input method events. Names go
 * through `findWidget` and `findUnder` to a widget; actions such as `click` and `type` ask
 * `usable` for it and end in `settle`, so that the next step meets finished layouts and deletions.
 * The window is made by the first call of `workspace` or handed over through `useWindow`, and a
 * lookup by name needs one of the two to have run. What `desk` is to answer must be announced
 * before the click that brings it up.
 */
#include "support/screen_fixture.h"

#include "ui/style_sheet.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QThreadPool>

#include <cctype>

namespace tolvenar::test {
namespace {

/// A display of 1366×768, less its task bar and our own title, menu and status bars.
constexpr QSize workspaceSize(1366, 640);

// Each part of the path may lie at any depth below the one before. A visible match is returned at
// once, else the first hidden one, so that a caller can still ask whether it is visible; null
// means that no match exists.
QWidget* findUnder(QWidget* parent, const QStringList& path, const QMetaObject& type)
{
    QWidget* hidden = nullptr;
    for (QWidget* child : parent->findChildren<QWidget*>(path.first())) {
        // Only the last part must be of the wanted type: for "panel/box" the panel may be any
        // widget.
        QWidget* found = path.size() > 1    ? findUnder(child, path.sliced(1), type)
                         : type.cast(child) ? child
                                            : nullptr;
        if (found && found->isVisible())
            return found;
        hidden = hidden ? hidden : found;
    }
    return hidden;
}

} // namespace

void ScreenTest::closeScreen()
{
    workspace().closeActiveSubWindow();
    settle();
}

QString ScreenTest::text(const char* name)
{
    const QWidget* widget = find(name);
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(widget))
        return memo->toPlainText();
    // A widget without such a property gives an invalid variant, and so an empty text rather than
    // a failure.
    return widget->property(qobject_cast<const QComboBox*>(widget) ? "currentText" : "text").toString();
}

void ScreenTest::click(const char* name)
{
    QWidget* widget = usable(name);
    // The focus moves before the press, so that a box being left can finish its editing before the
    // button acts.
    if (widget->focusPolicy() & Qt::ClickFocus)
        widget->setFocus(Qt::MouseFocusReason);
    // A check box answers only over its mark and caption.
    const bool leftOnly = qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget);
    // A null point means the centre to QTest. In a check box 300 px wide with a mark and caption
    // of 80, the centre at 150 would miss both.
    QTest::mouseClick(widget, Qt::LeftButton, {}, leftOnly ? QPoint(6, widget->height() / 2) : QPoint());
    settle();
}

// Splits the text into runs that keys can type and runs that they cannot: "a1号b" becomes the keys
// "a1", a commit of "号" and the key "b". Unlike `type`, it neither selects the old text nor
// settles.
void ScreenTest::keys(QWidget* box, QStringView text)
{
    const auto isKey = [](QChar c) { return c >= u' ' && c <= u'~'; };
    for (qsizetype at = 0; at < text.size();) {
        const bool keyed = isKey(text[at]);
        qsizetype end = at;
        // The first character always agrees with `keyed`, so a run is never empty and the outer
        // loop moves on.
        while (end < text.size() && isKey(text[end]) == keyed)
            ++end;
        if (keyed) {
            QTest::keyClicks(box, text.sliced(at, end - at).toString());
        } else {
            QInputMethodEvent input;
            input.setCommitString(text.sliced(at, end - at).toString());
            QApplication::sendEvent(box, &input);
        }
        at = end;
    }
}

void ScreenTest::type(const char* name, QStringView text)
{
    QWidget* box = usable(name);
    box->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    // Typing nothing would leave the selected text in place. This must also come before `all_of`,
    // which holds for an empty text.
    if (text.isEmpty()) {
        QTest::keyClick(box, Qt::Key_Delete);
    } else if (std::ranges::all_of(text, [](QChar c) { return c >= u' ' && c <= u'~'; })) {
        QTest::keyClicks(box, text.toString());
    } else {
        QInputMethodEvent input;
        input.setCommitString(text.toString());
        QApplication::sendEvent(box, &input);
    }
    settle();
}

void ScreenTest::typeRefused(const char* box, QStringView typed, const char* button, QStringView refusal)
{
    type(box, typed);
    // Announced after the typing, so that this announcement cannot cover a notice that the typing
    // itself brings up.
    desk.willBeTold(refusal);
    click(button);
    EXPECT_TRUE(find(box)->hasFocus()) << box;
}

void ScreenTest::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // The window remembers its focus widget even while another window is active, so the key stays
    // in this window.
    QTest::keyClick(window_->focusWidget() ? window_->focusWidget() : window_.get(), key, modifiers);
    settle();
}

void ScreenTest::typeAhead(QStringView keys)
{
    constexpr auto lineFeed = Qt::Key(0x0a);
    // Line ends take these in turn within one call: the fourth "\n" is Return again.
    const std::pair<Qt::Key, QString> enters[] = {
        {Qt::Key_Return, u"\r"_s}, {Qt::Key_Enter, u"\r"_s}, {lineFeed, u"\n"_s}};
    int enter = 0;
    const auto keyFor = [&](QChar typed) -> std::pair<Qt::Key, QString> {
        const char character = typed.toLatin1();
        if (typed == u'\n')
            return enters[enter++ % std::size(enters)];
        if (std::isdigit(character))
            return {Qt::Key(Qt::Key_0 + character - '0'), typed};
        if (std::isupper(character))
            return {Qt::Key(Qt::Key_A + character - 'A'), typed};
        return {Qt::Key_Period, typed};
    };
    int gap = 30;
    int pile = 1;
    // The piles hold one, two and three keys in turn: "ABCDEF" goes as "A", "BC", "DEF". `next`
    // must advance by the old pile before `pile` changes.
    for (qsizetype next = 0; next < keys.size(); next += pile, pile = pile % 3 + 1) {
        for (const QChar typed : keys.mid(next, pile)) {
            // Asked once for press and release together, because each call for "\n" moves on to
            // the next Enter key.
            const auto [key, text] = keyFor(typed);
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
                QApplication::postEvent(QApplication::focusWindow(), new QKeyEvent(type, key, {}, text));
        }
        // The posted keys are delivered here, after the whole pile is in the queue, and each goes
        // to whatever has the focus by then.
        QTest::qWait(gap);
        gap = gap == 80 ? 30 : gap + 10;
    }
}

void ScreenTest::pick(const char* name, QStringView entry)
{
    usable(name)->setFocus(Qt::MouseFocusReason);
    // An editor in a cell may be deleted once it loses the focus; the `QPointer` then turns null
    // instead of dangling.
    const QPointer box = find<QComboBox>(name);
    box->showPopup();
    const bool droppedDown = box->view()->isVisible();
    box->hidePopup();
    // Offscreen, the list takes the activation with it, and no box would hear of the focus any more.
    window_->activateWindow();
    settle();
    if (!box)
        throw Failure(u"%1 edits a cell and went with the focus: pick with the arrow keys"_s.arg(
            QString::fromUtf8(name)));
    const int index = box->findText(entry.toString());
    if (!droppedDown || index < 0)
        throw Failure(u"%1 does not offer %2"_s.arg(QString::fromUtf8(name), entry));
    box->setCurrentIndex(index);
    // `setCurrentIndex` does not emit these two, which Qt keeps for a choice by the user, so they
    // are sent by hand, even when the entry was already the current one.
    emit box->activated(index);
    emit box->textActivated(entry.toString());
    settle();
}

void ScreenTest::clickRow(const char* name, int row)
{
    usable(name)->setFocus(Qt::MouseFocusReason);
    auto* list = find<QAbstractItemView>(name);
    const QModelIndex index = list->model()->index(row, 0);
    if (!index.isValid())
        throw Failure(u"%1 has no row %2"_s.arg(QString::fromUtf8(name)).arg(row));
    // `visualRect` counts from the viewport's corner, so a row that is scrolled away would be
    // clicked outside it.
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    settle();
}

bool ScreenTest::showsFocus(const char* name)
{
    QWidget* widget = usable(name);
    const auto frame = [widget] {
        settle();
        const QImage image = widget->grab().toImage();
        // The frame is two logical pixels deep, which makes 4 image pixels at a ratio of 2.
        const int depth = 2 * int(image.devicePixelRatio());
        QList<QRgb> pixels;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const bool edge = std::min({x, y, image.width() - 1 - x, image.height() - 1 - y}) < depth;
                if (edge)
                    pixels.append(image.pixel(x, y));
            }
        }
        return pixels;
    };
    // An earlier step may have left the focus here, and both pictures would then be alike.
    widget->clearFocus();
    const QList<QRgb> without = frame();
    // Some styles draw the focus only when it came by keyboard, hence the reason given.
    widget->setFocus(Qt::TabFocusReason);
    return widget->hasFocus() && frame() != without;
}

void ScreenTest::showPage(QStringView caption)
{
    for (QTabBar* tabs : window_->findChildren<QTabBar*>()) {
        for (int tab = 0; tab < tabs->count(); ++tab) {
            // Tab bars of hidden pages may carry the same caption, so they are passed over.
            if (tabs->isVisible() && tabs->tabText(tab) == caption) {
                QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
                settle();
                return;
            }
        }
    }
    throw Failure(u"no page "_s + caption.toString());
}

Xlsx ScreenTest::written(const char* command, QStringView question, const QString& name)
{
    const QString path = u"%1/%2.xlsx"_s.arg(outside(), name);
    // Announced in the order in which the command must ask; the notice has to name the full path
    // of the file.
    desk.willAnswerYes(question);
    desk.willChooseFolder(outside());
    desk.willBeTold(u"编辑用文件形成完毕！\n（文件名称为：%1）"_s.arg(path));
    click(command);
    return readXlsx(path);
}

void ScreenTest::screenshot(const char* name)
{
    settle();
    if (const QString folder = qEnvironmentVariable("TOLVENAR_SCREENSHOTS"); !folder.isEmpty())
        window_->grab().save(u"%1/%2.png"_s.arg(folder, QString::fromUtf8(name)));
}

void ScreenTest::settle()
{
    QApplication::processEvents();
    // `processEvents` leaves deferred deletions alone, so they are sent here for all objects. The
    // second round handles what the deletions set off. Pointers to widgets deleted this way are
    // invalid afterwards.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

void ScreenTest::finishChecks()
{
    // This blocks the event loop, so a check must not need the loop to finish. Results posted to
    // this thread arrive in `settle`.
    QThreadPool::globalInstance()->waitForDone();
    settle();
}

ui::Workspace& ScreenTest::workspace()
{
    if (!window_) {
        auto made = std::make_unique<ui::Workspace>(store(), desk);
        ui::applyStyleSheet(made.get());
        made->resize(workspaceSize);
        useWindow(std::move(made));
    }
    // The window is the workspace itself or holds it. A test whose own window has none must not
    // call this.
    auto* itself = qobject_cast<ui::Workspace*>(window_.get());
    return itself ? *itself : *window_->findChild<ui::Workspace*>();
}

void ScreenTest::useWindow(std::unique_ptr<QWidget> window)
{
    // Destroys the window before it, along with its widgets.
    window_ = std::move(window);
    window_->show();
    window_->activateWindow();
    // Focus checks and `typeAhead` depend on an active window.
    EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
}

QWidget* ScreenTest::findWidget(const char* name, const QMetaObject& type)
{
    const QStringList path = QString::fromUtf8(name).split(u'/');
    const bool hasScreens = window_->findChild<QMdiSubWindow*>() != nullptr;
    // The active screen comes first even when its match is hidden: a visible widget of the same
    // name elsewhere is then not considered.
    for (QWidget* parent : {hasScreens ? workspace().currentSubWindow() : window_.get(), window_.get()}) {
        if (QWidget* found = parent ? findUnder(parent, path, type) : nullptr)
            return found;
    }
    throw Failure(u"no %1 named %2"_s.arg(QString::fromUtf8(type.className()), QString::fromUtf8(name)));
}

QWidget* ScreenTest::usable(const char* name)
{
    QWidget* widget = find(name);
    if (!widget->isVisible() || !widget->isEnabled())
        throw Failure(u"%1 is hidden or disabled"_s.arg(QString::fromUtf8(name)));
    return widget;
}

void ScreenTest::checkFit(ui::Screen* screen)
{
    settle();
    // The minimum is measured, not the present size, since a screen may be squeezed below what it
    // needs.
    const QSize needed = screen->minimumSizeHint();
    EXPECT_LE(needed.width(), ui::Screen::roomOnSmallDisplay.width()) << screen->objectName();
    EXPECT_LE(needed.height(), ui::Screen::roomOnSmallDisplay.height()) << screen->objectName();
}

} // namespace tolvenar::test
