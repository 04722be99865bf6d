#pragma once

#include <QImage>

#include <functional>
#include <memory>

namespace tolvenar::records {

/// A running camera. Tests put a fake in its place.
class Camera {
public:
    virtual ~Camera() = default;

    /// What it sees now; the null image while it sees nothing, as when there is no camera at all.
    virtual QImage frame() = 0;
    /// Plays a wave file to its end, even if the camera is closed meanwhile.
    virtual void playShutter(const QString& soundFile) = 0;
};

using CameraOpener = std::function<std::unique_ptr<Camera>()>;

/// The computer's default camera. Qt Multimedia is not touched before this is called.
std::unique_ptr<Camera> openSystemCamera();

} // namespace tolvenar::records
