#include "watched_display.h"

#include "core/errors.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QThread>

namespace tolvenar::bench {
namespace {

constexpr int patience = 30'000;

void waitUntil(const std::function<bool()>& condition)
{
    for (const QDeadlineTimer deadline(patience); !condition(); QThread::usleep(500)) {
        if (deadline.hasExpired())
            throw Failure(u"The display does not show what was waited for"_s);
    }
}

void end(QProcess& process)
{
    process.terminate();
    process.waitForFinished();
}

} // namespace

WatchedDisplay::WatchedDisplay() : pixels_(folder_.filePath(u"Xvfb_screen0"_s))
{
    server_.start(u"Xvfb"_s,
                  u"-displayfd 1 -screen 0 1366x768x24 -nolisten tcp -noreset -nocursor -fbdir"_s.split(u' ')
                      << folder_.path());
    while (!server_.canReadLine()) {
        if (!server_.waitForReadyRead(patience))
            throw Failure(u"Xvfb did not start"_s);
    }
    name_ = u':' + QString::fromUtf8(server_.readLine().trimmed());

    const uchar* mapped = pixels_.open(QIODevice::ReadOnly) ? pixels_.map(0, pixels_.size()) : nullptr;
    if (!mapped)
        throw Failure(pixels_.errorString());
    // The file begins with the server's name and its colours.
    constexpr qsizetype header = 4096;
    upperHalf_ = {mapped + header, pixels_.size() / 2};
    blank_ = upperHalf_.toByteArray();
}

WatchedDisplay::~WatchedDisplay()
{
    end(server_);
}

QByteArray WatchedDisplay::finishedPicture(const QString& program, const QString& folder) const
{
    QProcess process;
    prepare(process, folder);
    process.start(program, QStringList());
    waitUntil([&] { return upperHalf_ != blank_; });
    QThread::sleep(2);
    const QByteArray picture = upperHalf_.toByteArray();
    end(process);
    return picture;
}

double WatchedDisplay::secondsUntil(const QByteArray& picture, const QString& program,
                                    const QString& folder) const
{
    // A shell waits to become the program: forking this large process is no part of anybody's start.
    QProcess process;
    prepare(process, folder);
    process.start(u"sh"_s, {u"-c"_s, uR"(echo; read -r go; exec "$0")"_s, program});
    process.waitForReadyRead(patience);

    QElapsedTimer timer;
    timer.start();
    process.write("\n");
    process.waitForBytesWritten(patience);
    waitUntil([&] { return upperHalf_ == picture; });
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    end(process);
    return seconds;
}

QByteArray WatchedDisplay::outputOf(const QString& program, const QString& argument,
                                    const QString& folder) const
{
    QProcess process;
    prepare(process, folder);
    process.start(program, {argument});
    if (!process.waitForFinished(patience) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        throw Failure(
            u"%1 %2 failed. %3"_s.arg(program, argument, QString::fromUtf8(process.readAllStandardError())));
    return process.readAllStandardOutput();
}

void WatchedDisplay::prepare(QProcess& process, const QString& folder) const
{
    waitUntil([&] { return upperHalf_ == blank_; });
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"DISPLAY"_s, name_);
    environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    environment.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
}

} // namespace tolvenar::bench
