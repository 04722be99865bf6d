#pragma once

#include "app/main_window.h"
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

    /// Stores a password the way older data did, which is quick to check.
    void setClearPassword(QStringView password)
    {
        store::Transaction transaction(store());
        dbf::Table& table = transaction.edit(store::tables::gxhshezhi);
        table.setText(0, table.columnIndex(u"登录密码"), password);
        transaction.commit();
    }

    app::MainWindow* window = nullptr;
    /// The main window's size on a display of 1366×768.
    QSize windowSize{1366, 700};
};

} // namespace tolvenar::test
