#include "ui/workspace.h"

#include "ui/boxes.h"
#include "ui/scrolling.h"
#include "ui/theme.h"

#include <QAction>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollArea>
#include <QStyle>

namespace tolvenar::ui {
namespace {

/// Whether typing into it changes nothing, as into a box that only shows a folder.
bool takesNoKeys(const QWidget* control)
{
    if (const auto* box = qobject_cast<const QLineEdit*>(control))
        return box->isReadOnly();
    if (const auto* box = qobject_cast<const ChoiceBox*>(control))
        return box->isReadOnly();
    return false;
}

bool isTabStop(const QWidget* control)
{
    return (control->focusPolicy() & Qt::TabFocus) != 0;
}

/// Where the screen's work begins: the first control in the chain that is at work and takes keys, or else
/// the first that is at work.
QWidget* firstTabStop(QWidget* screen)
{
    QWidget* first = nullptr;
    for (QWidget* each = screen->nextInFocusChain(); each != screen; each = each->nextInFocusChain()) {
        if (!screen->isAncestorOf(each))
            continue;
        if (!each->isEnabled() || !each->isVisibleTo(screen) || !isTabStop(each))
            continue;
        if (!takesNoKeys(each))
            return each;
        if (!first)
            first = each;
    }
    return first;
}

/// Scrolls only when the main window is too small for the screen.
class ScreenScroller : public QScrollArea {
public:
    ScreenScroller()
    {
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);
        setWidgetResizable(true);
    }

    void hold(Screen* screen)
    {
        screen->setParent(viewport());
        // Only now does the style sheet reach it, and nested layouts remember the sizes without.
        for (QLayout* layout : screen->findChildren<QLayout*>())
            layout->invalidate();
        setWidget(screen);
        updateGeometry();
    }

    QSize sizeHint() const override { return widget() ? widget()->sizeHint() : QSize(); }
};

class ScreenWindow : public QMdiSubWindow {
public:
    ScreenWindow(QMdiArea* area, Screen* screen, std::function<void()> closed)
        : screen_(screen), closed_(std::move(closed))
    {
        Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                Qt::WindowCloseButtonHint;
        flags.setFlag(Qt::WindowMaximizeButtonHint, screen->isMaximisable());
        // A screen asks to have no title bar as any window does.
        setWindowFlags(screen->windowFlags().testFlag(Qt::FramelessWindowHint) ? Qt::FramelessWindowHint
                                                                               : flags);
        setAttribute(Qt::WA_DeleteOnClose);
        // From the outside in: Qt styles every widget of the screen again for each parent that it gets.
        auto* scroller = new ScreenScroller;
        setWidget(scroller);
        area->addSubWindow(this);
        scroller->hold(screen);
        setWindowTitle(screen->windowTitle());
        connect(screen, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
        connect(screen, &Screen::dismissed, this, &QWidget::close);
        screen->installEventFilter(this);
        // The workspace closes the window in front by these keys, whatever has the focus; two claims on
        // a key would leave it with neither.
        for (QAction* action : systemMenu() ? systemMenu()->actions() : QList<QAction*>()) {
            if (action->shortcuts() == QKeySequence::keyBindings(QKeySequence::Close))
                action->setShortcuts({});
        }
    }

    /// Where the title bar lies, in the workspace; empty for a window without one.
    QRect titleBar() const
    {
        if (!isVisible() || isMinimized())
            return {};
        return {geometry().topLeft(), QSize(width(), widget()->y())};
    }

    /// Null once the window has closed.
    Screen* screen() const { return closed_ ? screen_ : nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A screen that shows more once it is open, as the register does after its start, may need more
        // room than it was placed in.
        if (watched == screen_ && event->type() == QEvent::LayoutRequest)
            QMetaObject::invokeMethod(this, &ScreenWindow::makeRoom, Qt::QueuedConnection);
        return QMdiSubWindow::eventFilter(watched, event);
    }

    void closeEvent(QCloseEvent* event) override
    {
        QMdiSubWindow::closeEvent(event);
        if (event->isAccepted() && closed_)
            std::exchange(closed_, {})();
    }

private:
    /// Grows the window, up to the workspace, where the screen inside would otherwise have to scroll.
    void makeRoom()
    {
        const auto* scroller = static_cast<const QScrollArea*>(widget());
        if (!isVisible() || isMinimized() || isMaximized() || !mdiArea())
            return;
        const int needed = screen_->hasHeightForWidth()
                               ? screen_->heightForWidth(scroller->viewport()->width())
                               : screen_->minimumSizeHint().height();
        const int lacking = needed - scroller->viewport()->height();
        if (lacking <= 0)
            return;
        const QRect room = mdiArea()->viewport()->rect();
        QRect place = geometry();
        place.setHeight(std::min(room.height(), place.height() + lacking));
        if (place.bottom() > room.bottom())
            place.moveBottom(room.bottom());
        setGeometry(place);
    }

    Screen* screen_;
    std::function<void()> closed_;
};

Screen* screenOf(QMdiSubWindow* window)
{
    return static_cast<ScreenWindow*>(window)->screen();
}

/// Centred in the room, unless that hides the title of a window already open: then below the lowest such
/// title, made shorter if need be, but never below the window's least height.
QRect placeFor(const QMdiSubWindow* window, const QList<QMdiSubWindow*>& others, QRect room)
{
    const QSize size = window->sizeHint().boundedTo(room.size());
    // The window's frame and title, and the least that the screen inside can make do with.
    const QWidget* screen = static_cast<const QScrollArea*>(window->widget())->widget();
    const int leastHeight = window->sizeHint().height() - window->widget()->sizeHint().height() +
                            screen->minimumSizeHint().height();
    const QRect centred = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, room);
    QRect place = centred;
    for (qsizetype moves = 0; moves <= others.size(); ++moves) {
        int below = place.top();
        for (const QMdiSubWindow* other : others) {
            const QRect title = static_cast<const ScreenWindow*>(other)->titleBar();
            if (other != window && !title.isEmpty() && title.intersects(place))
                below = std::max(below, title.bottom() + 1);
        }
        if (below == place.top())
            return place;
        place.setTop(below);
        place.setHeight(std::min(size.height(), room.bottom() + 1 - below));
        if (place.height() < leastHeight)
            return centred;
    }
    return centred;
}

} // namespace

Workspace::Workspace(store::Store& store, Desk& desk) : context_{store, desk, *this}
{
    setBackground(colors::canvas);
    setActivationOrder(ActivationHistoryOrder);
    setOption(DontMaximizeSubWindowOnActivation);
    // Ctrl+F4 and Ctrl+W close the window in front on every desktop, wherever the focus is. Qt's own
    // bindings, which each window answers only while it holds the focus, may lack one of them, and give
    // way to these (ScreenWindow).
    QList<QKeySequence> closeKeys = QKeySequence::keyBindings(QKeySequence::Close);
    for (const QKeySequence& key :
         {QKeySequence(Qt::CTRL | Qt::Key_F4), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        if (!closeKeys.contains(key))
            closeKeys.append(key);
    }
    auto* closing = new QAction(this);
    closing->setShortcuts(closeKeys);
    closing->setShortcutContext(Qt::WindowShortcut);
    connect(closing, &QAction::triggered, this, &QMdiArea::closeActiveSubWindow);
    addAction(closing);
    // A screen too large for the room scrolls, and so do forms inside screens.
    followFocusIntoView();
}

Workspace::~Workspace()
{
    // A box that loses the focus while it is destroyed would run a step on half a screen.
    if (QWidget* focused = focusWidget()) {
        const QSignalBlocker silence(focused);
        focused->clearFocus();
    }
}

void Workspace::adopt(Screen* screen)
{
    // The first box takes the focus, unless the screen has chosen another. It forgets that choice
    // when it is put into its window.
    QWidget* chosen = screen->focusWidget();
    auto* window = new ScreenWindow(this, screen, [this, screen] {
        attempt(context_.desk, [&] {
            screen->closing();
            context_.store.writeMirrors();
        });
        emit screenClosed();
    });
    window->ensurePolished();
    // The style sheet has only now reached every box: the sizes that the layouts remember are without it.
    for (QLayout* layout : screen->findChildren<QLayout*>())
        layout->invalidate();
    if (screen->layout())
        screen->layout()->activate();
    window->setGeometry(placeFor(window, subWindowList(), viewport()->rect()));
    window->show();
    setActiveSubWindow(window);
    // The window, when it is activated, gives the focus to whatever comes first, a box that only shows a
    // value too.
    if (QWidget* given = screen->focusWidget(); !chosen && given && isTabStop(given) && !takesNoKeys(given))
        chosen = given;
    if (!chosen)
        chosen = firstTabStop(screen);
    if (chosen)
        chosen->setFocus();
}

bool Workspace::bringForward(const QString& name)
{
    for (QMdiSubWindow* window : subWindowList()) {
        const Screen* screen = screenOf(window);
        if (!screen || screen->objectName() != name)
            continue;
        if (screen->isExpired()) {
            window->close();
            continue;
        }
        setActiveSubWindow(window);
        return true;
    }
    return false;
}

QList<Screen*> Workspace::screens() const
{
    QList<Screen*> open;
    for (QMdiSubWindow* window : subWindowList()) {
        if (Screen* screen = screenOf(window))
            open.append(screen);
    }
    return open;
}

void Workspace::setBackdrop(QWidget* backdrop)
{
    backdrop_ = backdrop;
    backdrop->setParent(viewport());
    backdrop->lower();
}

void Workspace::resizeEvent(QResizeEvent* event)
{
    QMdiArea::resizeEvent(event);
    const QRect room = viewport()->rect();
    if (backdrop_)
        backdrop_->setGeometry(room);
    for (QMdiSubWindow* window : subWindowList()) {
        if (window->isMaximized())
            continue;
        const QSize size = window->size().boundedTo(room.size());
        window->setGeometry(std::clamp(window->x(), 0, room.width() - size.width()),
                            std::clamp(window->y(), 0, room.height() - size.height()), size.width(),
                            size.height());
    }
}

} // namespace tolvenar::ui
