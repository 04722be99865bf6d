#pragma once

#include "support/locations.h"
#include "support/window_ping.h"

#include <QProcess>

#include <functional>
#include <optional>

namespace tolvenar::test {

/// An X server of the test's own, and a hand on its keyboard. It has no window manager.
///
/// Nothing here waits for a fixed time. Each key waits until the program has dealt with the one before,
/// and a test waits for windows to come and go. A wait that is in vain throws, and names the keys so
/// far and the windows that are left.
class VirtualDisplay {
public:
    /// The keyboard is an American one, with a further key for each of `extraCharacters`.
    explicit VirtualDisplay(const QString& extraCharacters = {});
    ~VirtualDisplay();

    QString name() const { return name_; }

    /// Waits for a visible window whose title matches the pattern, and returns its id.
    QString waitForWindow(const QString& title) const;
    /// A menu is a window too, but has no title: this takes any window other than its owner.
    QString waitForMenu(const QString& owner) const;
    void waitUntilGone(const QString& window) const;

    /// Gives the window the focus and presses keys, named as in "alt Right*3 shift+Tab Return".
    void press(const QString& window, const QString& keys) const;
    /// Presses keys wherever the window system sends them, as a clerk does who goes on without a click,
    /// and waits for the window after each.
    void goOnPressing(const QString& window, const QString& keys) const;
    void type(const QString& window, const QString& text) const;

private:
    void addKeys(const QString& characters) const;
    /// Without a title, all of them.
    QStringList visibleWindows(const QString& title = {}) const;
    void waitUntil(const QString& what, const std::function<bool()>& holds) const;
    void waitUntilIdle(const QString& window) const;
    [[noreturn]] void giveUp(const QString& what) const;
    QStringList xdotoolCommand(const QStringList& arguments) const;
    QString xdotool(const QStringList& arguments) const;

    QProcess server_;
    QString name_;
    std::optional<WindowPing> ping_;
    mutable QStringList pressed_;
};

/// The real program, started in a folder with `arguments`, for a user who has nothing but `home`. Without
/// arguments that folder is its program folder. It may be started through its launcher instead.
class RunningProgram {
public:
    RunningProgram(const VirtualDisplay& display, const QString& folder, const QString& home,
                   const QStringList& arguments = {}, const QString& program = programPath());
    ~RunningProgram() { kill(); }

    /// Nothing when it does not end by itself.
    std::optional<int> waitForExit();
    void kill();

private:
    QProcess process_;
};

} // namespace tolvenar::test
