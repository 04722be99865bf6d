#pragma once

#include "app/main_window.h"
#include "store/password.h"
#include "support/screen_fixture.h"

#include <QAction>

namespace tolvenar::test {

class MainWindowTest : public ScreenTest {
protected:
    /// As a launch of the program does, in place of any earlier window.
    void launch()
    {
        auto made = std::make_unique<app::MainWindow>(store(), desk);
        window = made.get();
        window->open();
        window->resize(windowSize);
        useWindow(std::move(made));
        settle();
    }

    /// The menu bar's entry for a screen; null while there is no menu bar.
    QAction* entry(const char* screen) const
    {
        return window->findChild<QAction*>(QString::fromUtf8(screen));
    }

    void choose(const char* screen)
    {
        entry(screen)->trigger();
        settle();
    }

    /// Stores a password the way older data did.
    void setClearPassword(QStringView password) { storePassword(password); }
    /// Stores a password in its one-way form with few rounds, which the form names: checking it costs next
    /// to nothing, so that a test sees the order of events and not the speed of the machine.
    void setQuickPassword(const QString& password) { storePassword(store::passwordForm(password, 64)); }

    /// Types it into the login panel and presses 确定.
    void logIn(QStringView password)
    {
        type("password", password);
        click("logIn");
    }

    void storePassword(QStringView form)
    {
        store::Transaction transaction(store());
        dbf::Table& table = transaction.edit(store::tables::gxhshezhi);
        table.setText(0, table.columnIndex(u"登录密码"), form);
        transaction.commit();
    }

    app::MainWindow* window = nullptr;
    /// The main window's size on a display of 1366×768.
    QSize windowSize{1366, 700};
};

} // namespace tolvenar::test
