/*
 * Steps through a selection made at construction, by timer or by the two buttons. Both ways go
 * through hdpxs1(), which keeps position, title, buttons, details and picture in step.
 */
#pragma once

#include "browse/selection.h"
#include "ui/screen.h"

#include <QTimer>

namespace tolvenar::ui {
class PhotoView;
}

namespace tolvenar::browse {

class SlideshowDetails;

/// Every employee's photo in turn. The settings and the details appear under the mouse pointer.
class SlideshowScreen : public ui::Screen {
public:
    explicit SlideshowScreen(const ui::Context& context);

    void closing() override;

protected:
    void expiring() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* settingsBar();
    /// Shows the employee at this position.
    void hdpxs1(int position);
    void tick();
    void restartTimer();
    void setPaused(bool paused);
    void closeSettings();

    Selection selection_;
    int position_ = 0;
    // Cleared when the pointer opens the settings bar; the next tick sets it again, or
    // closeSettings() if the timer is stopped.
    bool settingsZoneArmed_ = true;

    QTimer* timer_;
    ui::PhotoView* picture_;
    SlideshowDetails* details_;
    QWidget* detailsZone_;
    QWidget* settingsZone_;
    QDoubleSpinBox* interval_;
    QPushButton* pause_ = button(u"暂停", "pause", &SlideshowScreen::setPaused);
    QPushButton* previous_ = button(u"上一张", "previous", [this] { hdpxs1(position_ - 1); });
    QPushButton* next_ = button(u"下一张", "next", [this] { hdpxs1(position_ + 1); });
    // Declared last because settingsBar() uses the interval box and the three buttons, and members
    // are initialised in order of declaration.
    QWidget* settingsBar_;
};

} // namespace tolvenar::browse
