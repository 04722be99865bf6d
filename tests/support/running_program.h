#pragma once

#include "core/text.h"

#include <QPoint>
#include <QProcess>

namespace tolvenar::test {

/// An X server of the test's own, and a hand on its keyboard and mouse.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();

    QString name() const { return name_; }

    /// Waits for a visible window whose title matches the pattern, and returns its id.
    QString waitForWindow(const QString& title) const;
    /// Runs xdotool on this display.
    QString xdotool(const QStringList& arguments) const;
    void click(const QString& window, QPoint position) const;
    /// Gives the window the focus, which no window manager does here, and presses the keys.
    void press(const QString& window, const QStringList& keys) const;

private:
    QProcess server_;
    QString name_;
};

/// The real program, started in a program folder.
class RunningProgram {
public:
    RunningProgram(const VirtualDisplay& display, const QString& folder);
    ~RunningProgram() { kill(); }

    /// Nothing when it does not end by itself.
    std::optional<int> waitForExit();
    void kill();

private:
    QProcess process_;
};

} // namespace tolvenar::test
