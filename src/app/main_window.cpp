/*
 * Builds the main window and drives it from a one-second timer, window activation and the closing
 * of screens. Access is granted in open() when no password was set, otherwise when the login panel
 * reports success; only then does the menu exist. activate() reloads the settings and, with access
 * granted, refreshes the birthday and overview panels. release() is the last step, closing the
 * screens and tidying the folder.
 */
#include "app/main_window.h"

#include "app/backdrop.h"
#include "app/clock_panel.h"
#include "app/launches.h"
#include "app/login_panel.h"
#include "app/menus.h"
#include "app/status_bar.h"
#include "app/status_texts.h"
#include "app/tips_panel.h"
#include "overview/birthday_panel.h"
#include "overview/overview_panel.h"
#include "store/installation.h"
#include "ui/style_sheet.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QTimer>

namespace tolvenar::app {

using namespace std::chrono_literals;
using namespace ui;

// Members are initialised in the order of their declaration. context() reads workspace_, so that
// must stay declared before the panels, and backdrop_ before clock_. Whether a password is needed
// is read once, so setting one later does not lock the running window.
MainWindow::MainWindow(store::Store& store, Desk& desk)
    : jl_dlmay(store::Settings(store).hasPassword()), earlyLaunch_(countEarlyLaunch(store)),
      workspace_(new Workspace(store, desk)), backdrop_(new Backdrop), login_(new LoginPanel(context())),
      birthdays_(new overview::BirthdayPanel(context())), overview_(new overview::OverviewPanel(context())),
      tips_(new TipsPanel(context())), clock_(new ClockPanel(backdrop_)), statusBar_(new StatusBar)
{
    setObjectName("qirnzcd");
    setWindowTitle(u"Tolvenar（V3.1）"_s);
    setMinimumSize(800, 520);
    setContextMenuPolicy(Qt::NoContextMenu);
    setCentralWidget(workspace_);
    setStatusBar(statusBar_);
    workspace_->setBackdrop(backdrop_);
    layOutBackdrop();
    tips_->hide();
    applyStyleSheet(this);

    connect(login_, &LoginPanel::loggedIn, this, [this] {
        // The flag has to be up before activate(), which asks accessGranted() whether to fill the
        // panels.
        jl_dlmasfzq = true;
        grantAccess();
        activate();
    });
    connect(backdrop_, &Backdrop::menuWanted, this, [this](QPoint position) {
        if (accessGranted())
            qirnkjcz(context(), this)->popup(position);
    });
    connect(backdrop_, &Backdrop::pressed, this, [this] {
        // With no active screen there is nothing to leave, so a press on the backdrop causes no
        // refresh.
        if (workspace_->activeSubWindow()) {
            workspace_->setActiveSubWindow(nullptr);
            activate();
        }
    });
    connect(workspace_, &Workspace::screenClosed, this, [this] {
        // The full refresh waits until no screen is left open; until then the panels are only
        // asked to catch up.
        if (workspace_->screens().isEmpty()) {
            activate();
            return;
        }
        attempt(context().desk, [this] {
            showSettings();
            birthdays_->catchUp();
            overview_->catchUp();
        });
    });

    auto* timer = new QTimer(this);
    // Qt's default coarse timer may be off by some five percent, which would show on a clock with
    // seconds.
    timer->setTimerType(Qt::PreciseTimer);
    timer->callOnTimeout(this, [this] { attempt(context().desk, [this] { tick(); }); });
    timer->start(1s);
}

void MainWindow::open()
{
    constexpr QSize usualSize(1440, 860);
    constexpr QMargins frame(0, 32, 0, 0);
    // setGeometry does not count the window frame, so room for it is kept at the top. On a free
    // area of 1920 by 1080 the window gets 1440 by 860 at (240, 126); on a smaller one it shrinks
    // to what is left.
    const QRect room = screen()->availableGeometry() - frame;
    setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, usualSize.boundedTo(room.size()), room));

    if (accessGranted())
        grantAccess();
    else
        login_->setFocus();
    showTime();
    showSettings();
    show();
    activate();
}

void MainWindow::release()
{
    // Must come first, or each screen closed below would refresh the panels on the way out.
    workspace_->disconnect(this);
    workspace_->closeAllSubWindows();
    store::tidyAtExit(context().store);
}

void MainWindow::tick()
{
    ++runningSeconds_;
    showTime();
}

bool MainWindow::event(QEvent* event)
{
    // Coming back from one of our own dialogs is no activation: a reminder that the clerk has closed
    // would return after every notice.
    const bool inOwnDialog = QApplication::activeModalWidget() != nullptr;
    // Remembers whether focus went to another application. The next activation clears the flag, so
    // one return causes one refresh at most.
    if (event->type() == QEvent::WindowDeactivate)
        inAnotherApplication_ = !inOwnDialog;
    else if (event->type() == QEvent::WindowActivate && std::exchange(inAnotherApplication_, false) &&
             !inOwnDialog)
        activate();
    return QMainWindow::event(event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    context().desk.quit();
}

void MainWindow::layOutBackdrop()
{
    // The clock lies outside the layout, in the bottom left corner, which no panel may cover.
    auto* clockRoom = new QWidget;
    // The layout's own margin already keeps part of the corner free, so only the rest is reserved
    // here.
    clockRoom->setMinimumSize(ClockPanel::corner - QSize(screenMargin, screenMargin));
    // Clicks on this empty widget go through to the backdrop, which treats them as its own.
    clockRoom->setAttribute(Qt::WA_TransparentForMouseEvents);

    fill(backdrop_,
         Column{
             stretch,
             Row{stretch, login_, birthdays_, overview_, stretch},
             Row{grow(clockRoom), tips_, stretch},
             stretch,
         },
         screenMargin);
}

void MainWindow::grantAccess()
{
    login_->hide();
    setMenuBar(ygxskzcd(context()));
    // Left to itself it shows a moment later, and would miss an Alt typed right behind the password.
    menuBar()->show();
    tips_->setVisible(earlyLaunch_);
    // The password box is hidden now and must not keep the focus.
    backdrop_->setFocus();
}

void MainWindow::activate()
{
    attempt(context().desk, [this] {
        showSettings();
        if (accessGranted()) {
            birthdays_->refresh();
            overview_->refresh();
        }
    });
}

void MainWindow::showSettings()
{
    const store::Settings settings(context().store);
    // The setting only ever maximises: when it is off, the window keeps the state it has.
    if (settings.maximised())
        setWindowState(windowState() | Qt::WindowMaximized);

    const store::UnitData unit = settings.unit();
    statusBar_->showUnit(unit);
    // This runs at every activation, so the suffix is added only while the title lacks it.
    if (const QString suffix = u"（%1）"_s.arg(unit.introduction);
        !unit.introduction.isEmpty() && !windowTitle().contains(suffix))
        setWindowTitle(windowTitle() + suffix);
    backdrop_->setPicture(settings.background());
}

void MainWindow::showTime()
{
    // One reading serves both displays, so they cannot disagree about the second.
    const QDateTime now = context().store.clock().now();
    clock_->showTime(now);
    statusBar_->showRotatingText(rotatingText(now.time().second(), runningSeconds_, context().store));
}

} // namespace tolvenar::app
