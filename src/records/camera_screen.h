#pragma once

#include "records/camera.h"
#include "ui/screen.h"

#include <QTimer>

namespace tolvenar::records {

/// Takes the photo of one employee, whose key is fixed when the screen opens.
class CameraScreen : public ui::Screen {
public:
    CameraScreen(const ui::Context& context, store::EmployeeKey key, const CameraOpener& openCamera);

    void closing() override;

private:
    class Preview;

    void shoot();

    store::EmployeeKey key_;
    std::unique_ptr<Camera> camera_;
    Preview* preview_;
    QTimer previewTimer_;
};

} // namespace tolvenar::records
