#pragma once

#include "support/main_window_fixture.h"

namespace tolvenar::test {

/// The main window with every screen open, and each that can be in the middle of some work.
class BusyWorkspaceTest : public MainWindowTest {
protected:
    void SetUp() override;

    void switchTo(const char* screen);
    /// Clicks a button that asks a question, if one is given, and reports.
    void act(const char* button, QStringView question, QStringView notice);
    /// Clicks the row of a list that begins with this text.
    void clickEntry(const char* list, QStringView text);

    /// Has other items than the sample, and only 刘堃 and 旧人.
    const QString backup = outside(u"backup"_s);
    /// Changes the sample folder before the program starts on it; 工作岗位 is then the transfer item.
    virtual void adaptSample() {}

private:
    void prepareData();
    void beginBrowsing();
    void beginEditing();
    void beginExchanging();
    void beginTheRest();

    const QString branch_ = outside(u"branch"_s);
    const QString workbook_ = outside() + u"/新人.xls"_s;
};

} // namespace tolvenar::test
