#pragma once

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace tolvenar::bench {

/// An X server whose pixels can be read, so that a program is timed by what it shows, not by what it says.
class WatchedDisplay {
public:
    WatchedDisplay();
    ~WatchedDisplay();

    /// What the program shows once it has had ample time.
    QByteArray finishedPicture(const QString& program, const QString& folder) const;
    /// From the start of the program's process until the display shows that picture.
    double secondsUntil(const QByteArray& picture, const QString& program, const QString& folder) const;
    /// Runs a program to its end, and returns what it printed.
    QByteArray outputOf(const QString& program, const QString& argument, const QString& folder) const;

private:
    void prepare(QProcess& process, const QString& folder) const;

    QTemporaryDir folder_;
    QProcess server_;
    QString name_;
    QFile pixels_;
    QByteArrayView upperHalf_; ///< which has the menus and both reminders, and no clock
    QByteArray blank_;
};

} // namespace tolvenar::bench
