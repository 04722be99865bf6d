#pragma once

#include "ui/panel.h"

namespace tolvenar::ui {

/// A child window of the main window. Workspace::open() shows it; a constructor that throws a Refusal
/// keeps it from opening.
///
/// Its size hint is its size, which should stay within `roomOnSmallDisplay`.
class Screen : public Panel {
    Q_OBJECT

public:
    Screen(const Context& context, const char* name, QStringView caption);

    /// What is left for a screen on a display of 1366×768.
    static constexpr QSize roomOnSmallDisplay{1340, 600};

    bool isExpired() const { return expired_; }
    bool isMaximisable() const { return maximisable_; }
    QSize sizeHint() const override;
    /// The least height at this width.
    int heightForWidth(int width) const override;

    /// The screen's closing step, however it comes to be closed.
    virtual void closing() {}

signals:
    void dismissed();

protected:
    void setBody(const Item& body) { Panel::setBody(body, screenMargin); }
    /// Opens at least this large, where there is room.
    void setPreferredSize(int width, int height) { preferredSize_ = {width, height}; }
    void setMaximisable() { maximisable_ = true; }

    /// Closes the screen's window. The screen lives until the current step has returned.
    void dismiss() { emit dismissed(); }

    /// For a screen that is built from the items or holds employee rows. When the store's layout
    /// changes, the screen is locked and asks to be opened again. One that can catch up instead
    /// connects to Store::layoutChanged itself.
    void expireWithLayout();
    /// Stops what would go on by itself, such as a timer.
    virtual void expiring() {}

private:
    void expire();

    QSize preferredSize_;
    bool maximisable_ = false;
    bool expired_ = false;
};

} // namespace tolvenar::ui
