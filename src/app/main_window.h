#pragma once

#include "ui/workspace.h"

#include <QMainWindow>

namespace tolvenar::overview {
class BirthdayPanel;
class OverviewPanel;
} // namespace tolvenar::overview

namespace tolvenar::app {

class Backdrop;
class ClockPanel;
class LoginPanel;
class StatusBar;
class TipsPanel;

/// The program's only top-level window. Until access is granted it has no menu and shows no panel but
/// the login, so nothing leads to employee data.
class MainWindow : public QMainWindow {
public:
    MainWindow(store::Store& store, ui::Desk& desk);

    ui::Workspace& workspace() const { return *workspace_; }

    /// Shows the window in the middle of the display.
    void open();
    /// Closes every screen and tidies the program folder, on the way out.
    void release();
    /// The clock's step, once a second.
    void tick();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    const ui::Context& context() const { return workspace_->context(); }
    bool accessGranted() const { return !jl_dlmay || jl_dlmasfzq; }
    void layOutBackdrop();
    void grantAccess();
    void activate();
    void showSettings();
    void showTime();

    bool jl_dlmay;            ///< whether a password was set when the window opened
    bool jl_dlmasfzq = false; ///< whether the clerk has logged in
    bool earlyLaunch_;
    bool inAnotherApplication_ = false;
    qint64 runningSeconds_ = 0;

    ui::Workspace* workspace_;
    Backdrop* backdrop_;
    LoginPanel* login_;
    overview::BirthdayPanel* birthdays_;
    overview::OverviewPanel* overview_;
    TipsPanel* tips_;
    ClockPanel* clock_;
    StatusBar* statusBar_;
};

} // namespace tolvenar::app
