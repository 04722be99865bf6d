#include "support/running_program.h"

#include "core/errors.h"
#include "support/locations.h"
#include "support/readers.h"

namespace tolvenar::test {
namespace {

constexpr int patience = 60'000;

} // namespace

VirtualDisplay::VirtualDisplay()
{
    server_.start(u"Xvfb"_s, u"-displayfd 1 -screen 0 1366x768x24 -nolisten tcp -noreset"_s.split(u' '));
    while (!server_.canReadLine()) {
        if (!server_.waitForReadyRead(patience))
            throw Failure(u"Xvfb did not start"_s);
    }
    name_ = u':' + QString::fromUtf8(server_.readLine().trimmed());
}

VirtualDisplay::~VirtualDisplay()
{
    server_.terminate();
    server_.waitForFinished();
}

QString VirtualDisplay::waitForWindow(const QString& title) const
{
    return xdotool({u"search"_s, u"--sync"_s, u"--onlyvisible"_s, u"--name"_s, title}).section(u'\n', 0, 0);
}

QString VirtualDisplay::xdotool(const QStringList& arguments) const
{
    return runProgram(u"env"_s,
                      QStringList{u"DISPLAY="_s + name_, u"LC_ALL=C.UTF-8"_s, u"xdotool"_s} + arguments);
}

void VirtualDisplay::click(const QString& window, QPoint position) const
{
    xdotool({u"mousemove"_s, u"--window"_s, window, QString::number(position.x()),
             QString::number(position.y()), u"click"_s, u"1"_s});
}

void VirtualDisplay::press(const QString& window, const QStringList& keys) const
{
    xdotool(QStringList{u"windowfocus"_s, u"--sync"_s, window, u"key"_s} + keys);
}

RunningProgram::RunningProgram(const VirtualDisplay& display, const QString& folder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"DISPLAY"_s, display.name());
    environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    environment.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
    // The window system's libraries hold on to memory until the end; the other tests look for our leaks.
    environment.insert(u"ASAN_OPTIONS"_s, u"detect_leaks=0"_s);
    process_.setProcessEnvironment(environment);
    process_.setWorkingDirectory(folder);
    process_.setProcessChannelMode(QProcess::ForwardedChannels);
    process_.start(programPath(), QStringList());
}

std::optional<int> RunningProgram::waitForExit()
{
    process_.waitForFinished(patience);
    if (process_.state() != QProcess::NotRunning || process_.exitStatus() != QProcess::NormalExit)
        return {};
    return process_.exitCode();
}

void RunningProgram::kill()
{
    process_.kill();
    process_.waitForFinished();
}

} // namespace tolvenar::test
