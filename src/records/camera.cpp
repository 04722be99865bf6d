/*
 * Implements the camera interface with Qt Multimedia. Opening it starts the default video input,
 * if there is one, and frame then converts the sink's latest video frame.
 */
#include "records/camera.h"

#include <QAudioDevice>
#include <QCamera>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

namespace tolvenar::records {
namespace {

class SystemCamera : public Camera {
public:
    SystemCamera()
    {
        if (const QCameraDevice device = QMediaDevices::defaultVideoInput(); !device.isNull())
            capture_.emplace(device);
    }

    QImage frame() override { return capture_ ? capture_->sink.videoFrame().toImage() : QImage(); }

    void playShutter(const QString& soundFile) override
    {
        constexpr std::chrono::seconds longestSound{5};

        if (QMediaDevices::defaultAudioOutput().isNull() || !QFileInfo::exists(soundFile))
            return;
        // Owned by the application and not by the camera, so the sound goes on after the camera is
        // destroyed. The timer deletes it five seconds later.
        auto* sound = new QSoundEffect(qApp);
        QTimer::singleShot(longestSound, sound, &QObject::deleteLater);
        sound->setSource(QUrl::fromLocalFile(soundFile));
        sound->play();
    }

private:
    struct Capture {
        explicit Capture(const QCameraDevice& device) : camera(device)
        {
            session.setCamera(&camera);
            session.setVideoSink(&sink);
            camera.start();
        }

        // The session is declared last and so destroyed first, while the camera and the sink it
        // refers to still exist.
        QVideoSink sink;
        QCamera camera;
        QMediaCaptureSession session;
    };

    // Empty when the computer has no video input; frame then returns the null image.
    std::optional<Capture> capture_;
};

} // namespace

std::unique_ptr<Camera> openSystemCamera()
{
    return std::make_unique<SystemCamera>();
}

} // namespace tolvenar::records
