#include "ui/workspace.h"

#include "ui/theme.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QStyle>

namespace tolvenar::ui {
namespace {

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
    }

    /// Null once the window has closed.
    Screen* screen() const { return closed_ ? screen_ : nullptr; }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        QMdiSubWindow::closeEvent(event);
        if (event->isAccepted() && closed_)
            std::exchange(closed_, {})();
    }

private:
    Screen* screen_;
    std::function<void()> closed_;
};

Screen* screenOf(QMdiSubWindow* window)
{
    return static_cast<ScreenWindow*>(window)->screen();
}

} // namespace

Workspace::Workspace(store::Store& store, Desk& desk) : context_{store, desk, *this}
{
    setBackground(colors::canvas);
    setActivationOrder(ActivationHistoryOrder);
    setOption(DontMaximizeSubWindowOnActivation);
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
    QWidget* const chosen = screen->focusWidget();
    auto* window = new ScreenWindow(this, screen, [this, screen] {
        attempt(context_.desk, [&] {
            screen->closing();
            context_.store.writeMirrors();
        });
        emit screenClosed();
    });
    window->ensurePolished();
    const QRect room = viewport()->rect();
    window->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                            window->sizeHint().boundedTo(room.size()), room));
    window->show();
    setActiveSubWindow(window);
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
