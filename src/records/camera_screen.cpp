/*
 * Shows a live camera picture and saves one frame as an employee's photo. A timer passes frames
 * from the camera to the preview, which paints the latest one; shoot takes its own frame, saves it
 * under the fixed key and dismisses the screen.
 */
#include "records/camera_screen.h"

#include "records/photo_files.h"
#include "ui/icons.h"
#include "ui/workspace.h"

#include <QPainter>
#include <QStyle>

namespace tolvenar::records {

using namespace ui;

class CameraScreen::Preview : public QWidget {
public:
    Preview() { setObjectName("Cont_dx1"); }

    void setFrame(QImage frame)
    {
        frame_ = std::move(frame);
        update();
    }

    QSize sizeHint() const override { return {480, 360}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // A frame of 1280 by 720 in a preview of 480 by 360 is scaled to 480 by 270, which leaves
        // 45 pixels of canvas above and below.
        const auto centred = [this](QSize size) {
            return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, rect());
        };
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.fillRect(rect(), colors::canvas);
        if (frame_.isNull())
            icon("camera", colors::border).paint(&painter, centred({96, 96}));
        else
            painter.drawImage(centred(frame_.size().scaled(size(), Qt::KeepAspectRatio)), frame_);
    }

private:
    QImage frame_;
};

CameraScreen::CameraScreen(const Context& context, store::EmployeeKey key, const CameraOpener& openCamera)
    : Screen(context, "员工照相机", u"员工照相机"), key_(std::move(key)), preview_(new Preview)
{
    // About 15 frames a second.
    constexpr std::chrono::milliseconds betweenFrames{66};

    // The device serves one window at a time.
    for (Screen* screen : workspace().screens()) {
        if (auto* earlier = dynamic_cast<CameraScreen*>(screen))
            earlier->dismiss();
    }
    // Only after earlier camera screens have been dismissed, so that they can let go of the device
    // first.
    camera_ = openCamera();

    QPushButton* shutter =
        withToolTip(button(u"拍照并保存", "shoot", &CameraScreen::shoot), u"拍照并保存照片");
    setBody(Column{
        grow(card(preview_)),
        Row{label(key_.number()), label(key_.name()), stretch, styled(shutter, Look::Primary)},
    });
    on(&previewTimer_, &QTimer::timeout, [this] { preview_->setFrame(camera_->frame()); });
    previewTimer_.start(betweenFrames);
}

void CameraScreen::closing()
{
    // The timer's handler uses `camera_`, so it has to stop before the camera is destroyed.
    previewTimer_.stop();
    camera_.reset();
}

void CameraScreen::shoot()
{
    camera_->playShutter(store().path(store::media::shutterSound));
    // While the camera delivers no picture nothing is saved, but the screen is dismissed all the
    // same.
    if (const QImage frame = camera_->frame(); !frame.isNull())
        saveCameraFrame(store(), key_, frame);
    dismiss();
}

} // namespace tolvenar::records
