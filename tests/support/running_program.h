#pragma once

#include "core/text.h"

#include <QProcess>

#include <functional>

namespace tolvenar::test {

/// An X server of the test's own, and a hand on its keyboard. It has no window manager.
///
/// Nothing here waits for a fixed time. A program takes its keys in order however slow it is, so they
/// may be typed ahead for as long as they go to one window. What a test must wait for is the coming
/// and going of windows. A wait that is in vain throws, and names the keys so far and the windows left.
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
    void type(const QString& window, const QString& text) const;

private:
    void addKeys(const QString& characters) const;
    /// Without a title, all of them.
    QStringList visibleWindows(const QString& title = {}) const;
    void waitUntil(const QString& what, const std::function<bool()>& holds) const;
    QStringList xdotoolCommand(const QStringList& arguments) const;
    QString xdotool(const QStringList& arguments) const;

    QProcess server_;
    QString name_;
    mutable QStringList pressed_;
};

/// The real program, started in a program folder, for a user who has nothing but `home`.
class RunningProgram {
public:
    RunningProgram(const VirtualDisplay& display, const QString& folder, const QString& home);
    ~RunningProgram() { kill(); }

    /// Nothing when it does not end by itself.
    std::optional<int> waitForExit();
    void kill();

private:
    QProcess process_;
};

} // namespace tolvenar::test
