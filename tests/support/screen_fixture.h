#pragma once

#include "support/scripted_desk.h"
#include "support/store_fixture.h"
#include "support/workbooks.h"
#include "ui/workspace.h"

namespace tolvenar::test {

/// Drives real widgets as a clerk would, on a display of 1366×768. Controls are found by object name,
/// and "panel/box" looks for one inside another. Using one that is hidden or disabled ends the test.
class ScreenTest : public StoreTest {
protected:
    /// Opens a screen, and checks that it fits the display.
    template <typename ScreenType, typename... Arguments>
    ScreenType* open(Arguments&&... arguments)
    {
        auto* screen = workspace().open<ScreenType>(std::forward<Arguments>(arguments)...);
        checkFit(screen);
        return screen;
    }
    /// Closes the active screen by its close box.
    void closeScreen();

    /// Looks in the active screen first, and prefers what is visible.
    template <typename Widget = QWidget>
    Widget* find(const char* name)
    {
        return static_cast<Widget*>(findWidget(name, Widget::staticMetaObject));
    }
    /// The text of a label, box, drop-down or button.
    QString text(const char* name);
    bool isVisible(const char* name) { return find(name)->isVisible(); }
    bool isEnabled(const char* name) { return find(name)->isEnabled(); }

    void click(const char* name);
    /// Focuses a box and replaces its text, as an input method does.
    void type(const char* name, QStringView text);
    /// Types into `box` where it stands: Latin keys as keys, anything else as an input method gives it.
    static void keys(QWidget* box, QStringView text);
    /// Presses a key in whatever has the focus.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Keys come through the window as from a keyboard, 30 to 80 ms apart, and now and then several at
    /// once, as a busy program finds them waiting. Capitals, digits and points; "\n" stands for Enter, as
    /// the main keys, the number pad and the line feed key send it in turn.
    static void typeAhead(QStringView keys);
    /// Types into `box`, and `button` is refused with a notice that holds `refusal` and gives the focus
    /// back to the box.
    void typeRefused(const char* box, QStringView typed, const char* button, QStringView refusal);
    /// Picks an entry of a drop-down.
    void pick(const char* name, QStringView entry);
    /// Clicks a row of a list.
    void clickRow(const char* name, int row);
    /// Whether the control looks otherwise with the focus than without, on its frame, where neither its
    /// text nor a caret is drawn.
    bool showsFocus(const char* name);
    /// Clicks the visible tab with this caption.
    void showPage(QStringView caption);

    /// Clicks a button that writes the workbook `name`, agrees to its question, and reads the file back.
    Xlsx written(const char* command, QStringView question, const QString& name);

    /// Saves a picture of the window, when TOLVENAR_SCREENSHOTS names a folder for it.
    void screenshot(const char* name);
    /// Lets layouts and deferred deletions happen.
    static void settle();
    /// Waits for every check that runs beside the event loop, and lets its answer arrive.
    static void finishChecks();

    ui::Workspace& workspace();
    const ui::Context& context() { return workspace().context(); }
    /// For a test that brings a window of its own, with or without a workspace in it.
    void useWindow(std::unique_ptr<QWidget> window);

    ScriptedDesk desk;

private:
    QWidget* findWidget(const char* name, const QMetaObject& type);
    QWidget* usable(const char* name);
    void checkFit(ui::Screen* screen);

    std::unique_ptr<QWidget> window_;
};

/// The sample data, and a screen open on it from the start.
template <typename ScreenType>
class SampleScreenTest : public ScreenTest {
protected:
    void SetUp() override
    {
        useSample();
        screen = open<ScreenType>();
    }

    ScreenType* screen = nullptr;
};

} // namespace tolvenar::test
