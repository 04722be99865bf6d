#include "support/running_program.h"

#include "core/errors.h"
#include "support/locations.h"
#include "support/readers.h"

#include <QDeadlineTimer>
#include <QTemporaryFile>
#include <QThread>

namespace tolvenar::test {
namespace {

constexpr int patience = 120'000;

QString keysym(QChar character)
{
    return u"U%1"_s.arg(int(character.unicode()), 4, 16, QChar(u'0'));
}

} // namespace

VirtualDisplay::VirtualDisplay(const QString& extraCharacters)
{
    // With auto-repeat (-r turns it off), a key that a busy machine is slow to release would count twice.
    server_.start(u"Xvfb"_s, u"-displayfd 1 -screen 0 1366x768x24 -nolisten tcp -noreset -r"_s.split(u' '));
    while (!server_.canReadLine()) {
        if (!server_.waitForReadyRead(patience))
            throw Failure(u"Xvfb did not start: "_s + QString::fromUtf8(server_.readAllStandardError()));
    }
    name_ = u':' + QString::fromUtf8(server_.readLine().trimmed());
    ping_.emplace(name_);

    // In the middle of the display the pointer would raise tool tips and pick menu entries.
    xdotool({u"mousemove"_s, u"0"_s, u"0"_s});
    if (!extraCharacters.isEmpty())
        addKeys(extraCharacters);
}

VirtualDisplay::~VirtualDisplay()
{
    server_.terminate();
    server_.waitForFinished();
}

// For a character without a key, xdotool borrows one and gives it back at once. A program that looks
// the key up a moment too late reads another character, or none.
void VirtualDisplay::addKeys(const QString& characters) const
{
    constexpr int firstSpareKey = 208;
    QString keys;
    for (int key = firstSpareKey; const QChar character : characters)
        keys += u"key <I%1> { [ %2 ] }; "_s.arg(key++).arg(keysym(character));

    QTemporaryFile keymap;
    keymap.open();
    keymap.write(uR"(xkb_keymap {
        xkb_keycodes { include "evdev" };
        xkb_types { include "complete" };
        xkb_compat { include "complete" };
        xkb_symbols { include "pc+us" %1 };
    };)"_s.arg(keys)
                     .toUtf8());
    keymap.close();
    runProgram(u"xkbcomp"_s, {keymap.fileName(), name_});
}

QString VirtualDisplay::waitForWindow(const QString& title) const
{
    QStringList found;
    waitUntil(u"a window is titled "_s + title, [&] {
        found = visibleWindows(title);
        return !found.isEmpty();
    });
    return found.first();
}

QString VirtualDisplay::waitForMenu(const QString& owner) const
{
    QStringList found;
    waitUntil(u"a menu has dropped down"_s, [&] {
        found = visibleWindows();
        found.removeAll(owner);
        return !found.isEmpty();
    });
    return found.first();
}

void VirtualDisplay::waitUntilGone(const QString& window) const
{
    waitUntil(u"window %1 has closed"_s.arg(window), [&] { return !visibleWindows().contains(window); });
}

void VirtualDisplay::press(const QString& window, const QString& keys) const
{
    waitUntilIdle(window);
    xdotool({u"windowfocus"_s, window});
    goOnPressing(window, keys);
}

void VirtualDisplay::goOnPressing(const QString& window, const QString& keys) const
{
    pressed_.append(keys);
    for (const QString& key : keys.split(u' ')) {
        for (int times = key.contains(u'*') ? key.section(u'*', 1).toInt() : 1; times > 0; --times) {
            waitUntilIdle(window);
            xdotool({u"key"_s, key.section(u'*', 0, 0)});
        }
    }
}

void VirtualDisplay::type(const QString& window, const QString& text) const
{
    QStringList keys;
    std::ranges::transform(text, std::back_inserter(keys), keysym);
    press(window, keys.join(u' '));
}

QStringList VirtualDisplay::visibleWindows(const QString& title) const
{
    const QStringList criterion =
        title.isEmpty() ? QStringList{u"--class"_s, u"."_s} : QStringList{u"--name"_s, title};
    // The search fails quietly when it finds nothing, and loudly when a window goes while it looks.
    QString complaint;
    for (const QDeadlineTimer deadline(patience); !deadline.hasExpired();) {
        QProcess search;
        search.start(u"env"_s, xdotoolCommand(QStringList{u"search"_s, u"--onlyvisible"_s} + criterion));
        const bool finished = search.waitForFinished(patience);
        complaint = QString::fromUtf8(search.readAllStandardError());
        if (finished && search.exitStatus() == QProcess::NormalExit && complaint.isEmpty())
            return QString::fromUtf8(search.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }
    throw Failure(u"xdotool cannot list the windows: "_s + complaint);
}

void VirtualDisplay::waitUntil(const QString& what, const std::function<bool()>& holds) const
{
    for (const QDeadlineTimer deadline(patience); !deadline.hasExpired(); QThread::msleep(20)) {
        if (holds())
            return;
    }
    giveUp(what);
}

// Keys that pile up are handled in one go, ahead of what each has put off until the next turn of the
// event loop, such as showing a new widget. Qt answers a ping as it reads it, so the first answer says
// that the last key was read, the second that it was handled, and the third that a further turn is over.
void VirtualDisplay::waitUntilIdle(const QString& window) const
{
    for (int turn = 0; turn < 3; ++turn) {
        if (!ping_->isAnswered(window.toUInt(), QDeadlineTimer(patience)))
            giveUp(u"window %1 is ready for a key"_s.arg(window));
    }
}

void VirtualDisplay::giveUp(const QString& what) const
{
    QString windows;
    for (const QString& window : visibleWindows())
        windows += window + u' ' + xdotool({u"getwindowname"_s, window});
    throw Failure(u"Waited in vain until %1.\nThe keys so far: %2\nThe display shows:\n%3"_s.arg(
        what, pressed_.join(u", "), windows.isEmpty() ? u"nothing; the program has ended"_s : windows));
}

QStringList VirtualDisplay::xdotoolCommand(const QStringList& arguments) const
{
    return QStringList{u"DISPLAY="_s + name_, u"LC_ALL=C.UTF-8"_s, u"xdotool"_s} + arguments;
}

QString VirtualDisplay::xdotool(const QStringList& arguments) const
{
    return runProgram(u"env"_s, xdotoolCommand(arguments));
}

RunningProgram::RunningProgram(const VirtualDisplay& display, const QString& folder, const QString& home,
                               const QStringList& arguments, const QString& program)
{
    // Nothing of the developer's desktop comes along: no input method, theme, scale or dialog history.
    QProcessEnvironment environment;
    environment.insert(u"PATH"_s, qEnvironmentVariable("PATH"));
    environment.insert(u"HOME"_s, home);
    environment.insert(u"XDG_RUNTIME_DIR"_s, qEnvironmentVariable("XDG_RUNTIME_DIR"));
    environment.insert(u"DISPLAY"_s, display.name());
    environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, u"disabled:"_s);
    environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    environment.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
    // The window system's libraries hold on to memory until the end; the other tests look for our leaks.
    environment.insert(u"ASAN_OPTIONS"_s, u"detect_leaks=0"_s);
    process_.setProcessEnvironment(environment);
    process_.setWorkingDirectory(folder);
    process_.setProcessChannelMode(QProcess::ForwardedChannels);
    process_.start(program, arguments);
    if (!process_.waitForStarted(patience))
        throw Failure(u"%1 did not start: %2"_s.arg(program, process_.errorString()));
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
