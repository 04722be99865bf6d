// How soon a password typed by the clerk opens what it guards, beside the time of the library's check alone.

#include "app/main_window.h"
#include "app/settings_screen.h"
#include "office.h"
#include "store/password.h"
#include "store/settings.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <openssl/evp.h>

namespace tolvenar::bench {
namespace {

const QString password = u"Dang-an7"_s;
/// A brisk clerk's pace.
constexpr int millisecondsBetweenKeys = 120;

void passwordCheckInLibrary(benchmark::State& state)
{
    const QByteArray text = password.toUtf8();
    const QByteArray salt(16, 'x');
    unsigned char key[32];
    for (auto _ : state) {
        PKCS5_PBKDF2_HMAC(text.constData(), int(text.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), int(salt.size()),
                          store::passwordRounds, EVP_sha256(), sizeof key, key);
        benchmark::DoNotOptimize(key);
    }
}
BENCHMARK(passwordCheckInLibrary)->Arg(fewer)->Iterations(5);

/// Types the password into the box key by key and gives the seconds from the last key until `opened`.
double secondsAfterLastKey(QLineEdit* box, const std::function<bool()>& opened)
{
    box->setFocus();
    for (const QChar character : password.chopped(1)) {
        QTest::keyClicks(box, QString(character));
        QTest::qWait(millisecondsBetweenKeys);
    }
    QTest::keyClicks(box, password.right(1));
    QElapsedTimer sinceLastKey;
    sinceLastKey.start();
    while (!opened())
        finishPainting();
    return double(sinceLastKey.nsecsElapsed()) / 1e9;
}

/// The old password opens the two boxes for the new one.
void unlockNewPasswordBoxes(benchmark::State& state)
{
    Office office(state.range());
    store::Settings(office.store).setPassword(password);
    office.open<app::SettingsScreen>();
    office.find<QTabWidget>("pages")->setCurrentIndex(1);
    office.find<QAbstractButton>("passwordWanted")->click();
    finishPainting();
    auto* old = office.find<QLineEdit>("oldPassword");
    auto* fresh = office.find<QLineEdit>("newPassword");
    for (auto _ : state) {
        state.SetIterationTime(secondsAfterLastKey(old, [&] { return !fresh->isReadOnly(); }));
        old->clear();
        finishPainting();
    }
}
BENCHMARK(unlockNewPasswordBoxes)->Arg(fewer)->UseManualTime()->Iterations(5);

/// From Enter in the login panel to the open main window, its reminders built.
void logIn(benchmark::State& state)
{
    StaffFolder staff(state.range());
    store::Settings(staff.store).setPassword(password);
    HastyDesk desk;
    for (auto _ : state) {
        app::MainWindow window(staff.store, desk);
        window.open();
        window.resize(1366, 700);
        finishPainting();
        auto* box = window.findChild<QLineEdit*>("password");
        const QWidget* panel = window.findChild<QWidget*>("Cont_dl");
        QTest::keyClicks(box, password);
        QElapsedTimer sincePress;
        sincePress.start();
        QTest::keyClick(box, Qt::Key_Return);
        while (panel->isVisible())
            finishPainting();
        finishPainting();
        state.SetIterationTime(double(sincePress.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(logIn)->Arg(fewer)->UseManualTime()->Iterations(5);

} // namespace
} // namespace tolvenar::bench
