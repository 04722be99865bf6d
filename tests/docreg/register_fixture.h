/*
 * Sets up the register screen on a new folder and turns what the clerk sees into single strings
 * for comparison. SetUp prepares the tables and the basic data, with two readers; a test then adds
 * its documents and calls openOn(), which opens the screen and chooses the kind.
 */
#pragma once

#include "docreg/register_screen.h"
#include "docreg/register_settings.h"
#include "documents.h"
#include "support/main_window_fixture.h"
#include "ui/list_view.h"

namespace tolvenar::test {

class RegisterScreenTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        useNewFolder();
        docreg::prepareTables(store());
        setReaderCount(2);
    }

    void setReaderCount(int count)
    {
        // The other values are passed again with the count, so they stay the defaults that the
        // tests expect on a new slip, such as 孙文书.
        docreg::saveBasicData(store(), {.mrvs_dwmcqjbl1 = u"示例机械厂"_s,
                                        .signatory = u"周厂长"_s,
                                        .mrvs_yfrsqjbl1 = count,
                                        .recipient = u"孙文书"_s});
    }
    void add(const Document& document, int processedIn = 2026)
    {
        appendUnchecked(store(), document, processedIn);
    }

    void openOn(Kind kind)
    {
        open<docreg::RegisterScreen>();
        click(kind == Kind::Incoming ? "incoming" : "outgoing");
    }

    /// The captions of the toolbar's buttons that can be pressed.
    QString enabledButtons()
    {
        QStringList captions;
        // When no button is enabled the result is empty, which equals QString().
        for (const QPushButton* button : find("Cont_zdl1")->findChildren<QPushButton*>()) {
            if (button->isEnabled())
                captions.append(button->text());
        }
        return captions.join(u' ');
    }

    QString entriesOf(const char* name)
    {
        const auto* list = find<ui::ListView>(name);
        QStringList entries;
        for (int row = 0; row < list->rowCount(); ++row)
            entries.append(list->text(row));
        return entries.join(u' ');
    }
};

} // namespace tolvenar::test
